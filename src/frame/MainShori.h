#pragma once

#include "platform/Signal.h"

namespace pellimo {

class Main;

/// The app's life cycle: fitting the design stage to the screen, suspend, resume and exit.
/// Reach it as `main.mainShori`.
class MainShori {
public:
    static constexpr int kLongAbsenceSeconds = 900;

    explicit MainShori(Main& main) : main_(main) {}

    /// Sets the display up, and with it the root's `fps`, `vNo`, `displayWidth` and `displayHeight`.
    void _constract();
    /// Suspends the app, unless it is suspended.
    void _chudan();
    /// Resumes the app, unless a system sheet or a video holds it. After an absence of `limitSeconds` or
    /// more it starts again from the title screen.
    void _active(int limitSeconds = kLongAbsenceSeconds);
    void _exit();

    /// The share sheet or a video holds the app suspended.
    bool chudanSystemFlg = false;
    /// The window, in device pixels.
    double STAGE_WIDTH = 0;
    double STAGE_HEIGHT = 0;

private:
    void fitVisibleArea();
    void takeOverDevice();
    bool absentFor(int seconds) const;
    void restartFromTitle();
    void offerResumeInterstitial(bool backFromOwnSheet);

    Main& main_;
    Subscription keepSilent_;
};

}  // namespace pellimo
