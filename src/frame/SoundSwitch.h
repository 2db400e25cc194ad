#pragma once

namespace pellimo {

class Container;
class Main;

/// The sound button of a header: its children `_on` and `_off` show the setting that it switches.
class SoundSwitch {
public:
    SoundSwitch(Main& main, Container& button);

    void toggle();

private:
    void show();

    Main& main_;
    Container& button_;
};

}  // namespace pellimo
