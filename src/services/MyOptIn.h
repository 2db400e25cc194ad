#pragma once

#include <memory>

#include "services/AnalyticsBase.h"

namespace pellimo {

class AdvertisingId;
class ZrPushIOS;

/// Gets the advertising identifier, on iOS after asking for consent to tracking, and starts the one push
/// registration of an install.
class MyOptIn final : public AnalyticsBase {
public:
    using IdentifierCallback = std::function<void(const std::string& identifier)>;

    explicit MyOptIn(Main& main);
    ~MyOptIn() override;

    /// The callback gets every answer of the run, with an empty text when there is no identifier. On a
    /// device that has none the answer comes inside this call.
    void getIDFA(IdentifierCallback completionCallback);
    /// The last answer; none before the first.
    const std::optional<std::string>& idfa() const { return _idfa; }
    /// Asks again when tracking is authorised but no real identifier is known.
    void onActivate() override;
    void pushDisplay();

    /// Push registrations since a resume last cleared it: their dialog must not bring an interstitial.
    int pushCnt = 0;

private:
    bool hasValidIDFA() const;
    void answer(const std::string& identifier);

    AdvertisingId& service_;
    bool isSupportIDFA;
    std::optional<std::string> _idfa;
    IdentifierCallback IDFACompletionCallback;
    std::unique_ptr<ZrPushIOS> push_;
    Subscription received_;
    Subscription failed_;
    Subscription decided_;
};

}  // namespace pellimo
