/*
 * Switches between the five panels of one clip and starts the transfers that the store in
 * `main_.so` carries out. Each transfer shows the cover, and its answer comes back to a `send_`
 * method, which hides the cover and then either changes the panel or shows a notice. The stored
 * `dataikou` is 1 while an upload waits, and `show` reads it to go straight back to that upload's
 * key and id.
 */
#include "save/DataIkouPop.h"

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/MyUtil.h"
#include "platform/Http.h"
#include "platform/System.h"
#include "platform/Utf8.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "save/MySqlLite.h"

namespace pellimo {
namespace {

constexpr Point kPanelPosition{20, 50};
constexpr std::size_t kKeyLength = 8;
constexpr std::size_t kIdLength = 4;
constexpr int kNoticeShownFrame = 2;

constexpr std::string_view kCover = "tushinchu";
constexpr std::string_view kKeyInput = "jusin_in.input_mc.savekey_txt";
constexpr std::string_view kIdInput = "jusin_in.input_mc.rand_id_txt";

}  // namespace

void DataIkouPop::show() {
    if (!clip_) {
        clip_ = std::make_shared<MovieClip>(main_.platform.library, "DataIkouMC");
        clip_->setName("dataIkouMC");
        setVisible("umeume", false);
    }
    // `close` removes the listeners, so each new showing registers them again. A second `show`
    // without a `close` between must not, or one press would act twice.
    if (!showFlg) registerButtons();
    showFlg = true;
    main_.addChild(clip_);
    // After an import the panels stay as they are, so that `jusin2_in`, put up by `send_get_res`,
    // is not replaced by the first panel.
    if (main_.so->torikomiSaikidou) return;

    auto& data = main_.so->data;
    if (data["dataikou"].toInt() == 1)
        return showExportDone(data["savekey"].toText(), data["rand_id"].toText());
    hidePanels();
    setVisible("top_in", true);
}

void DataIkouPop::close() {
    // This also covers a call before the first `show`, when there is no clip to remove.
    if (!showFlg) return;
    showFlg = false;
    clip_->removeFromParent();
    main_.myClickManager->removeEventListenerAll(*clip_);
}

void DataIkouPop::registerButtons() {
    for (const char* button : {"top_in.closeBtn", "sousin_in.closeBtn", "jusin_in.closeBtn"}) {
        onClick(button, [this] { close(); });
    }
    onClick("top_in.okuruBtn", [this] { showSendPanel(); });
    onClick("top_in.torikomuBtn", [this] { showReceivePanel(); });
    onClick("sousin_in.sendBtn", [this] { startExport(); });
    onClick("sousin2_in.canBtn", [this] { startWithdrawal(); });
    onClick("sousin2_in.contactButton", [this] { openContactPage(); });
    onClick("sousin2_in.send_ok_mc.copyBtn", [this] { copy("savekey", "sousin2_in.send_ok_mc.copyMC"); });
    onClick("sousin2_in.send_ok_mc.copyBtn2", [this] { copy("rand_id", "sousin2_in.send_ok_mc.copyMC2"); });
    onClick("jusin_in.jusinBtn", [this] { startImport(); });
    onClick("jusin_in.input_mc.haritukeBtn", [this] { paste(kKeyInput); });
    onClick("jusin_in.input_mc.haritukeBtn2", [this] { paste(kIdInput); });
}

void DataIkouPop::onClick(std::string_view button, std::function<void()> action) {
    main_.myClickManager->addEventListener(clip_->clip(button),
                                           std::function<void()>(lifetime_.guard(std::move(action))));
}

// Panels

void DataIkouPop::setVisible(std::string_view child, bool visible) {
    clip_->child<DisplayObject>(child).setVisible(visible);
}

void DataIkouPop::hidePanels() {
    for (const char* panel : {"top_in", "sousin_in", "sousin2_in", "jusin_in", "jusin2_in"})
        setVisible(panel, false);
    setVisible(kCover, false);
}

void DataIkouPop::showPanel(std::string_view panel) {
    hidePanels();
    clip_->clip(panel).setPosition(kPanelPosition);
    setVisible(panel, true);
}

void DataIkouPop::showSendPanel() {
    showPanel("sousin_in");
    setVisible("sousin_in.ng_mc", false);
}

void DataIkouPop::showExportDone(const std::string& savekey, const std::string& rand_id) {
    showPanel("sousin2_in");
    clip_->textField("sousin2_in.send_ok_mc.savekey_txt").setText(savekey);
    clip_->textField("sousin2_in.send_ok_mc.rand_id_txt").setText(rand_id);
    setVisible("sousin2_in.ng_mc", false);
}

void DataIkouPop::showReceivePanel() {
    showPanel("jusin_in");
    for (const char* notice : {"jusin_in.ng_mc", "jusin_in.ng_mc2", "jusin_in.ng_mc3"})
        setVisible(notice, false);
    for (const auto field : {kKeyInput, kIdInput}) clip_->textField(field).setText("");
}

// Transfers

void DataIkouPop::startExport() {
    setVisible(kCover, true);
    setVisible("sousin_in.ng_mc", false);
    // The export clears the old key and id, and flushes this with them.
    main_.so->data["dataikou"] = 0;
    main_.so->sendSaveData(lifetime_.guard(std::bind_front(&DataIkouPop::send_res, this)));
}

// A failure leaves `dataikou` at 0, as `startExport` set it, so the next `show` begins at the
// first panel. `copy` and `show` read the key and id from the store, not from the texts put up
// here.
void DataIkouPop::send_res(bool success, const std::string& savekey, const std::string& rand_id) {
    setVisible(kCover, false);
    if (!success) return setVisible("sousin_in.ng_mc", true);
    showExportDone(savekey, rand_id);
    main_.so->data["dataikou"] = 1;
    main_.so->flush();
}

void DataIkouPop::startWithdrawal() {
    setVisible(kCover, true);
    auto& data = main_.so->data;
    main_.so->sendSaveCan(data["savekey"].toText(), data["rand_id"].toText(),
                          lifetime_.guard(std::bind_front(&DataIkouPop::send_can_res, this)));
}

// Until the withdrawal succeeds, the flag and the key stay, and the upload remains on view for
// another try. Afterwards the send panel is ready for a new export.
void DataIkouPop::send_can_res(bool success) {
    setVisible(kCover, false);
    if (!success) return setVisible("sousin2_in.ng_mc", true);
    main_.so->data["dataikou"] = 0;
    main_.so->data["savekey"] = "";
    main_.so->flush();
    showSendPanel();
}

// Both entries are trimmed before their length is counted, in characters and not in bytes. The
// test for an empty field uses the raw text, so a field of blanks alone is treated as one of the
// wrong length.
void DataIkouPop::startImport() {
    const auto typedKey = clip_->textField(kKeyInput).text();
    const auto typedId = clip_->textField(kIdInput).text();
    const auto savekey = MyUtil::trim(typedKey);
    const auto rand_id = MyUtil::trim(typedId);
    // An empty field is pointed out before any wrong length is.
    const bool anyEmpty = typedKey.empty() || typedId.empty();
    // With an empty key and the id "12", only the key's notice shows; with the key "ABC" and the
    // id "12", both do.
    const bool keyWrong = anyEmpty ? typedKey.empty() : characterCount(savekey) != kKeyLength;
    const bool idWrong = anyEmpty ? typedId.empty() : characterCount(rand_id) != kIdLength;
    setVisible("jusin_in.ng_mc2", keyWrong);
    setVisible("jusin_in.ng_mc3", idWrong);
    if (keyWrong || idWrong) return;

    setVisible("jusin_in.ng_mc", false);
    setVisible(kCover, true);
    main_.so->getSaveData(savekey, rand_id,
                          lifetime_.guard(std::bind_front(&DataIkouPop::send_get_res, this)));
}

void DataIkouPop::send_get_res(bool success) {
    setVisible(kCover, false);
    // No button is registered on `jusin2_in`, so the player cannot leave it by a press: the
    // imported save is only loaded by the next start.
    success ? showPanel("jusin2_in") : setVisible("jusin_in.ng_mc", true);
}

// The clipboard and the browser

void DataIkouPop::copy(const std::string& key, std::string_view notice) {
    main_.platform.system.setClipboardText(main_.so->data[key].toText());
    // Playing from frame 2 restarts the notice, even if that of an earlier copy is still running.
    clip_->clip(notice).gotoAndPlay(kNoticeShownFrame);
}

// The text goes in untrimmed; `startImport` trims it.
void DataIkouPop::paste(std::string_view field) {
    clip_->textField(field).setText(main_.platform.system.clipboardText());
}

void DataIkouPop::openContactPage() {
    // Form encoding escapes the values, which may hold characters that have a meaning in a query.
    const auto query =
        encodeForm({{"app_name", main_.appName}, {"qv_user_id", main_.so->data["qv_user_id"].toText()}});
    MyUtil::webOpen(main_, "http://" + main_.domain + "/api_v1/toiawase.php?" + query);
}

}  // namespace pellimo
