/*
 * Opens the system's share sheet with the game paused. `shareStrImage` pauses and opens,
 * `onResult` logs the outcome, and `resumeGame` ends the pause when the sheet closes or fails.
 */
#include "services/MyShare.h"

#include "ads/AdManager.h"
#include "frame/Main.h"
#include "frame/MainShori.h"
#include "platform/System.h"
#include "platform/native/ShareSheet.h"

namespace pellimo {

MyShare::MyShare(Main& main) : main(main), isSupport(main.platform.native.shareSheet->isSupported()) {
    if (!isSupport) return;
    ShareSheet& sheet = *main.platform.native.shareSheet;
    result_ = sheet.result.connect([this](const ShareResult& result) { onResult(result); });
    closed_ = sheet.closed.connect([this] { resumeGame(); });
}

void MyShare::shareStrImage(const std::string& text, std::shared_ptr<const BitmapData> picture,
                            const std::string& url) {
    if (!isSupport || sharing_) return;
    sharing_ = true;
    main.mainShori->chudanSystemFlg = true;
    main.mainShori->_chudan();
    try {
        main.platform.native.shareSheet->share({text, std::move(picture), url});
    } catch (const NativeError& error) {
        // The game is already paused here, so the exception is treated as a failed result, which
        // resumes it.
        onResult({.outcome = ShareResult::Outcome::Failed, .error = error.what()});
    }
}

void MyShare::onResult(const ShareResult& result) {
    using enum ShareResult::Outcome;
    const std::string outcome = result.outcome == Completed   ? "completed"
                                : result.outcome == Cancelled ? "cancelled"
                                                              : "failed";
    main.platform.system.trace("Share: " + outcome + " " + result.activityType + " " + result.error);
    // A sheet that failed may never say that it has closed.
    if (result.outcome == Failed) resumeGame();
}

void MyShare::resumeGame() {
    // A failure may be followed by the closing signal after all; only the first of the two resumes
    // the game.
    if (!std::exchange(sharing_, false)) return;
    main.mainShori->chudanSystemFlg = false;
    // Set before `_active`, so that it is in place when the game resumes.
    main.adManager->fukki_no_ad = true;
    main.mainShori->_active();
}

}  // namespace pellimo
