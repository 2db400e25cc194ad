#pragma once

#include <array>
#include <optional>

#include "host/standin/kits/Mailbox.h"
#include "host/standin/kits/SystemSheet.h"

namespace pellimo {

/// The video-advert kit under its iOS and its Android face. Its videos are short films of our own on a
/// full-screen card, so they load without a network. The card has no link: the game counts a click as
/// the reward, and the only way to that should be watching.
class VideoKit {
public:
    enum class Unit { Interstitial, Rewarded };
    enum class Report { Initialised, Loaded, Displayed, DisplayFailed, Started, Completed, Rewarded, Hidden };
    /// Called later, never inside a call of the kit's, and free to destroy the kit.
    using Listener = std::function<void(Unit, Report)>;

    static constexpr int kRewardedSeconds = 5;
    static constexpr int kInterstitialSeconds = 3;

    VideoKit(Phone& phone, SystemSheet::Lifecycle lifecycle, Listener listener);

    void initialise() { report(Unit::Interstitial, Report::Initialised); }
    void load(Unit unit);
    bool isReady(Unit unit) const { return inStock_[std::size_t(unit)]; }
    void show(Unit unit);

private:
    void report(Unit unit, Report report);
    void openCard();
    void countDown();
    void showTimeLeft();
    void close();

    Phone& phone_;
    SystemSheet::Lifecycle lifecycle_;
    Listener listener_;
    Mailbox mailbox_;
    std::array<bool, 2> inStock_{};
    std::optional<SystemSheet> card_;
    Unit playing_ = Unit::Interstitial;
    int secondsLeft_ = 0;
    std::size_t filmsShown_ = 0;
    Subscription ticker_;
};

}  // namespace pellimo
