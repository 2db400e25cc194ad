/*
 * Lets tests run the game against native services held in memory. FakeNative owns one fake of each
 * service and puts them into a Native, so the game and the test work on the same objects: the game
 * calls in through the service interfaces, and the test reads the records and sets the answers
 * through the public fields. Web views and kits are made on demand and belong to whoever asked for
 * them; the fakes keep plain pointers for the test. No request is answered by itself: a page
 * arrives, for instance, only when the test calls arrive().
 */
#pragma once

#include <algorithm>
#include <vector>

#include "platform/native/AdvertisingId.h"
#include "platform/native/Analytics.h"
#include "platform/native/Extensions.h"
#include "platform/native/Native.h"
#include "platform/native/RemoteNotifications.h"
#include "platform/native/ShareSheet.h"
#include "platform/native/WebView.h"

// Native services that write down what they are asked and send only the events that a test has them send.
namespace pellimo {

// Enters itself in the shared list when made and leaves it when destroyed, so the list never holds
// a dead view. It keeps a reference to that list, which must therefore outlive the view.
class FakeWebView final : public WebView {
public:
    FakeWebView(std::vector<FakeWebView*>& living, Rect viewPort) : rect(viewPort), living_(living) {
        living_.push_back(this);
    }
    ~FakeWebView() override { std::erase(living_, this); }

    void setViewPort(Rect viewPort) override { rect = viewPort; }
    void setVisible(bool visible) override { visible_ = visible; }
    void loadURL(const std::string& url) override { loads.push_back(url); }
    std::string title() const override { return title_; }
    std::string location() const override { return location_; }

    /// Ends the last load with a page of this title.
    void arrive(std::string title = "Advert") {
        // At least one loadURL() must have come before, since the location is taken from the last
        // load. Title and location are set before the event goes out, so a listener that asks for
        // them gets the new page's.
        title_ = std::move(title);
        location_ = loads.back();
        complete.emit();
    }
    /// Follows a link; true when the view went there itself.
    bool follow(const std::string& target) {
        // Listeners get the navigation first and may cancel it, in which case the location stays
        // as it was. A followed link is not added to the loads, so find() still knows the view by
        // its last loadURL().
        Navigation navigation{target};
        locationChanging.emit(navigation);
        if (!navigation.cancelled) location_ = target;
        return !navigation.cancelled;
    }
    // A view moved above the top edge counts as off the screen even while visible: y = -1 gives
    // false, y = 0 gives true.
    bool onScreen() const { return visible_ && rect.y >= 0; }

    Rect rect;
    std::vector<std::string> loads;

private:
    std::vector<FakeWebView*>& living_;
    bool visible_ = true;
    std::string title_;
    std::string location_;
};

class FakeWebViews final : public WebViews {
public:
    std::unique_ptr<WebView> create(Rect viewPort) override {
        return std::make_unique<FakeWebView>(living, viewPort);
    }

    /// The newest view whose last load has this in its address, or null.
    FakeWebView* find(std::string_view urlPart) const {
        // Views are listed in the order they were made, so the search runs from the back. Only the
        // last load counts: a view that loaded "a" and then "b" is not found by "a".
        const auto found = std::find_if(living.rbegin(), living.rend(), [&](const FakeWebView* view) {
            return !view->loads.empty() && view->loads.back().find(urlPart) != std::string::npos;
        });
        return found == living.rend() ? nullptr : *found;
    }

    /// The oldest first.
    std::vector<FakeWebView*> living;
};

/// Both video kits and the attribution kit.
class FakeExtensions final : public Extensions {
public:
    std::unique_ptr<ExtensionContext> createContext(std::string_view id) override {
        // The caller owns the context, and the pointer kept here is not cleared when it is
        // destroyed. Every id but the video kit's lands in attributionContext.
        auto context = std::make_unique<Context>(*this);
        (id == "com.MAX.ane" ? videoContext : attributionContext) = context.get();
        return context;
    }
    std::unique_ptr<Max> createMax() override {
        auto created = std::make_unique<Kit>(*this);
        max = created.get();
        return created;
    }

    /// Each call but the questions, as "function" or "function argument".
    std::vector<std::string> calls;
    // The one answer to every readiness question, through a context or through Max, for
    // interstitial and rewarded videos alike.
    bool videosInStock = true;
    /// The last of each that was made.
    Max* max = nullptr;
    ExtensionContext* videoContext = nullptr;
    ExtensionContext* attributionContext = nullptr;

private:
    struct Context final : ExtensionContext {
        explicit Context(FakeExtensions& owner) : owner(owner) {}

        ExtensionValue call(std::string_view function, const ExtensionValue& argument) override {
            // Readiness questions return before anything is written down, so repeated polling does
            // not fill the list.
            if (function.starts_with("isReady")) return owner.videosInStock;
            std::string& line = owner.calls.emplace_back(function);
            // Text and whole numbers are appended after a space, so "show" with 3 is kept as "show
            // 3"; an argument of another type leaves the bare function name.
            if (const auto* text = std::get_if<std::string>(&argument)) line += " " + *text;
            if (const auto* number = std::get_if<int>(&argument)) line += " " + std::to_string(*number);
            return {};
        }

        FakeExtensions& owner;
    };

    // Writes to the same list as the contexts, so the order of calls across the kits can be
    // checked.
    struct Kit final : Max {
        explicit Kit(FakeExtensions& owner) : owner(owner) {}

        void initialize() override { note("initialize"); }
        void initInterstitialAd(const std::string& unit) override { note("initInterstitialAd " + unit); }
        void initRewardedAd(const std::string& unit) override { note("initRewardedAd " + unit); }
        void loadInterstitialAd() override { note("loadInterstitialAd"); }
        void loadRewardedAd() override { note("loadRewardedAd"); }
        bool isReadyInterstitialAd() const override { return owner.videosInStock; }
        bool isReadyRewardedAd() const override { return owner.videosInStock; }
        void showInterstitialAd() override { note("showInterstitialAd"); }
        void showRewardedAd() override { note("showRewardedAd"); }
        void note(std::string call) { owner.calls.push_back(std::move(call)); }

        FakeExtensions& owner;
    };
};

struct FakeAnalytics final : Analytics {
    bool isSupported() const override { return true; }
    bool initialise() override { return true; }
    bool logEvent(const AnalyticsEvent& event) override {
        events.push_back(event.name);
        return true;
    }

    std::vector<std::string> events;
};

struct FakeAdvertisingId final : AdvertisingId {
    bool isSupported() const override { return true; }
    TrackingAuthorisation authorisation() const override { return decision; }
    void requestAuthorisation() override { ++dialogs; }
    // Only counted; the identifier comes when the test emits identifierReceived.
    void requestIdentifier() override { ++requests; }

    TrackingAuthorisation decision = TrackingAuthorisation::Authorised;
    int dialogs = 0;
    int requests = 0;
};

struct FakeNotifications final : RemoteNotifications {
    std::vector<NotificationStyle> supportedStyles() const override { return {NotificationStyle::Alert}; }
    void subscribe(const std::vector<NotificationStyle>&) override { ++subscriptions; }

    int subscriptions = 0;
};

struct FakeShareSheet final : ShareSheet {
    bool isSupported() const override { return true; }
    void share(const ShareContent& content) override {
        // Throws before recording, so the list holds only content that was really shared.
        if (broken) throw NativeError("the sheet does not open");
        shared.push_back(content);
    }

    bool broken = false;
    std::vector<ShareContent> shared;
};

/// One of each.
struct FakeNative {
    // Copies the pointers, not the fakes. After a new FakeNative is assigned, this must be called
    // again, or the Native keeps the old ones.
    void installIn(Native& native) const {
        native.webViews = webViews;
        native.extensions = extensions;
        native.analytics = analytics;
        native.advertisingId = advertisingId;
        native.notifications = notifications;
        native.shareSheet = shareSheet;
    }

    std::shared_ptr<FakeWebViews> webViews = std::make_shared<FakeWebViews>();
    std::shared_ptr<FakeExtensions> extensions = std::make_shared<FakeExtensions>();
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakeAdvertisingId> advertisingId = std::make_shared<FakeAdvertisingId>();
    std::shared_ptr<FakeNotifications> notifications = std::make_shared<FakeNotifications>();
    std::shared_ptr<FakeShareSheet> shareSheet = std::make_shared<FakeShareSheet>();
};

}  // namespace pellimo
