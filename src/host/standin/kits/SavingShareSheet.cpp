/*
 * Runs one share at a time, from share() to close(). Saving only records a result and turns the
 * panel to another frame; the sheet stays up until the player closes it, and only then do the
 * listeners hear the outcome.
 */
#include "host/standin/kits/SavingShareSheet.h"

#include "host/common/Phone.h"
#include "host/renderer/Renderer.h"
#include "host/standin/kits/TimeStamp.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "platform/display/TextField.h"

namespace pellimo {
namespace {

using Outcome = ShareResult::Outcome;

std::string wholeText(const ShareContent& content) {
    return content.url.empty() ? content.text : content.text + "\n" + content.url;
}

}  // namespace

SavingShareSheet::SavingShareSheet(Phone& phone) : phone_(phone), mailbox_(phone.platform().timers) {}

void SavingShareSheet::share(const ShareContent& content) {
    if (sheet_) throw NativeError("the share sheet is open already");
    content_ = content;
    // Stands unless save() replaces it, so closing the sheet without saving reports a cancelled
    // share.
    result_ = {.outcome = Outcome::Cancelled};
    sheet_.emplace(phone_, "PhoneShare");
    sheet_->art().textField("_in.text").setText(wholeText(content_));
    if (content_.picture) showPicture();
    sheet_->onTap("_in.save", [this] { save(); });
    sheet_->onTap("_in.cancel", [this] { close(); });
    sheet_->onTap("_in.close", [this] { close(); });
}

void SavingShareSheet::showPicture() {
    MovieClip& holder = sheet_->art().clip("_in.picture");
    // The room is measured before the preview is added, so that the picture cannot count towards
    // it.
    const Rect room = holder.localBounds();
    Container& preview = holder.add<Container>();
    preview.addChild(Bitmap::centred(content_.picture));
    // The smaller ratio keeps the proportions and fits both sides: a 400 by 400 picture in a room
    // of 200 by 100 gets 0.25 and is shown at 100 by 100.
    preview.setScale(
        std::min(room.width / content_.picture->width(), room.height / content_.picture->height()));
}

void SavingShareSheet::save() {
    MovieClip& panel = sheet_->art().clip("_in");
    // The text is copied first, so it is on the clipboard even when writing the picture fails
    // afterwards.
    phone_.platform().system.setClipboardText(wholeText(content_));
    result_ = {.outcome = Outcome::Completed, .activityType = "clipboard"};
    if (!content_.picture) return panel.gotoAndStop("copied");

    if (const auto file = savePicture()) {
        result_.activityType = "file";
        panel.textField("place").setText(file->string());
        panel.gotoAndStop("saved");
    } else {
        result_ = {.outcome = Outcome::Failed, .error = "the picture could not be written"};
        panel.gotoAndStop("failed");
    }
}

std::optional<std::filesystem::path> SavingShareSheet::savePicture() {
    Files& files = phone_.platform().files;
    const Files::Path folder = files.storageFolder() / kFolder;
    // Without the folder the write fails, which is report enough.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    const std::string stem = "pellimo-" + timeStamp(phone_.platform().clock);
    Files::Path file = folder / (stem + ".png");
    // Two pictures with the same time stamp must not overwrite each other: the second gets "-2"
    // after its stem, the third "-3".
    for (int copy = 2; files.exists(file); ++copy)
        file = folder / (stem + "-" + std::to_string(copy) + ".png");
    if (!files.write(file, Renderer::rasterise(*content_.picture).toPng())) return std::nullopt;
    return file;
}

void SavingShareSheet::close() {
    sheet_.reset();
    content_ = {};
    // The result is copied into the answer, because a new share() may reset result_ before the
    // answer is delivered. The sheet is already gone by then, so a listener may share again at
    // once.
    mailbox_.post([this, outcome = result_] {
        result.emit(outcome);
        closed.emit();
    });
}

}  // namespace pellimo
