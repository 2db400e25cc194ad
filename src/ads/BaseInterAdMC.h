#pragma once

#include <memory>
#include <string>

#include "ads/Ad.h"
#include "platform/display/MovieClip.h"

namespace pellimo {

/// The static interstitial: an advert page and a close button over the whole game. The policy shows it at
/// a resume or in place of a video; it shows itself when nobody has touched the screen for a while.
class BaseInterAdMC : public MovieClip {
public:
    /// The ordinary display; false while the review-mode gate is closed.
    bool startDisp();
    /// What the close button does: takes the overlay down and brings the slots back.
    void onClose();
    void _stop();
    /// Restarts the spacing between scene-change interstitials, and the idle count.
    void timeReset();

    void setHouchiOn(bool on);
    bool getHouchiOn() const;
    void setHouchiDispSec(int seconds);
    void setChudanFukkiOn(bool on);
    bool getChudanFukkiOn() const;

    /// The overlay's own page, which is not among the manager's slots.
    std::unique_ptr<Ad> ad;
    bool dispFlg = false;
    /// The display is an idle one, which has paused the music.
    bool houtiDisp = false;

protected:
    BaseInterAdMC(Main& main, AdManager& adManager, std::string_view symbol);

    /// Takes the art's placeholder and button, and starts loading the page.
    void _ini(const std::string& url, MovieClip& placeholder, MovieClip& closeButton);
    bool startHouchiDisp();

private:
    /// A change of the idle switch that the next frame has to act on.
    enum class Change { None = 0, SwitchedOn = 1, SwitchedOff = 2 };

    void open();
    void step();
    void applyChange();

    Main& main;
    AdManager& adManager;
    MovieClip* adDummyMC = nullptr;
    MovieClip* closeBtn = nullptr;
    Change changeFlg = Change::SwitchedOn;
    Subscription frame_;
};

}  // namespace pellimo
