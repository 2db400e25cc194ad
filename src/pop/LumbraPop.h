#pragma once

#include "frame/DialogPopUp.h"

namespace pellimo {

/// The maker's other games: seven buttons that each open a game's page in the browser, and one for the app
/// wall. The popup stays open behind both.
class LumbraPop final : public DialogPopUp {
public:
    explicit LumbraPop(Main& main);

    void _open() override;
    void _close() override;

private:
    void openGamePage(int gameNo);

    MovieClip& _in = clip("_in");
};

}  // namespace pellimo
