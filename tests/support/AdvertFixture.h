#pragma once

#include <gmock/gmock.h>

#include "ads/AdManager.h"
#include "support/FakeNative.h"
#include "support/GameFixture.h"

namespace pellimo {

/// The game on a phone whose native services are all fakes.
class AdvertFixture : public GameFixture {
public:
    static constexpr auto kUnitIds =
        "max_re_ios=re-ios&max_in_ios=in-ios&max_re_and=re-and&max_in_and=in-and";

    explicit AdvertFixture(HeadlessOptions options = {}) { bootWithFakes(std::move(options)); }

    /// A new phone with new fakes, and no game yet.
    void bootWithFakes(HeadlessOptions options = {}) {
        fakes = {};
        options.equip = [this](Phone& phone) { fakes.installIn(phone.platform().native); };
        boot(options);
    }

    /// Starts the game and leaves it on the title screen, with the house advert gone.
    Main& launchToTitle() {
        start();
        adverts()._stop_jishaZengamen();
        return *main;
    }

    /// The same, with the video kit started.
    Main& launchWithVideos() {
        host->http().answer("get_max.php", kUnitIds);
        launchToTitle();
        identify("ID");
        if (Max* max = fakes.extensions->max) max->event.emit({MaxEvent::Type::DID_INITIALIZE_SDK});
        return *main;
    }

    /// Runs until the scene switch is over; false when something holds the cover.
    bool settle() {
        return host->runUntil([this] { return !main->sceneController->covered(); }, 120);
    }

    template <typename Scene>
    bool goTo() {
        main->sceneController->toScene<Scene>();
        return settle();
    }

    void identify(const std::string& identifier) { fakes.advertisingId->identifierReceived.emit(identifier); }
    AdManager& adverts() { return *main->adManager; }

    /// The newest view that was sent to such an address.
    FakeWebView& view(std::string_view urlPart) {
        FakeWebView* found = fakes.webViews->find(urlPart);
        if (!found) throw std::logic_error("no view has loaded " + std::string(urlPart));
        return *found;
    }
    /// The static interstitial's view, which is made before the slots' views.
    FakeWebView& interstitialView() { return *fakes.webViews->living.front(); }
    void openReviewGate() { interstitialView().arrive(); }

    int requestsTo(std::string_view urlPart) { return int(host->http().requestsTo(urlPart).size()); }
    /// Puts the calendar on without running frames or timers.
    void skipWallClock(Milliseconds time) { host->clock().setWallClock(host->clock().sinceEpoch() + time); }

    FakeNative fakes;
};

/// Matches an address in which each "#" stands for a random number.
inline auto IsAddress(std::string_view pattern) {
    std::string expression;
    for (const char c : pattern) {
        if (c == '.' || c == '?') expression += '\\';
        expression += c == '#' ? "[1-9][0-9]*" : std::string(1, c);
    }
    return testing::MatchesRegex(expression);
}

}  // namespace pellimo
