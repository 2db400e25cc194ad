/*
 * Works the transfer popup and the storage error panel as a player would, by taps, typing and the
 * clipboard, on a headless host. The transfer tests talk to a local server that outlives each
 * phone, so that the next phone can take in what the last one exported. The error panel tests look
 * at what is drawn, where, and above what. The advert tests count the web pages on screen while
 * the panel or the popup is up. Calling `start` again within a test shows what a restart keeps.
 */
#include <gmock/gmock.h>

#include "host/standin/StandInServer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "save/DataIkouPop.h"
#include "save/MySqlLite.h"
#include "save/Pro.h"
#include "save/SqlConnection.h"
#include "save/StorageErrorPanel.h"
#include "save/StorageMessages.h"
#include "screens/SelectScene.h"
#include "screens/TitleScene.h"
#include "support/AdvertFixture.h"

namespace pellimo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TransferPopup : public GameFixture {
protected:
    /// A new phone that reaches the server for transfers and for nothing else.
    void startNewPhone() {
        boot({.server = server_.address()}).http().useNetwork("ikou_ver2/");
        start().dataIkouPop->show();
    }

    MovieClip& popup() { return main->clip("dataIkouMC"); }
    bool shown(std::string_view path) { return popup().child<DisplayObject>(path).shown(); }
    // Waits after the tap until `tushinchu` is no longer shown or the whole popup has closed, so
    // the lines after a press see the outcome of its request.
    void press(std::string_view path) {
        tap(popup().child<DisplayObject>(path));
        EXPECT_TRUE(host->runUntil([&] { return !main->dataIkouPop->isShown() || !shown("tushinchu"); }));
    }
    void exportSave() {
        press("top_in.okuruBtn");
        press("sousin_in.sendBtn");
    }
    std::string copied(const std::string& button) {
        press("sousin2_in.send_ok_mc." + button);
        return host->system().clipboard;
    }
    void paste(const std::string& button, const std::string& text) {
        host->system().clipboard = text;
        press("jusin_in.input_mc." + button);
    }

private:
    // Declared before the server, which is built on its path and so is destroyed before the
    // folder.
    TemporaryFolder serverFolder_;
    StandInServer server_{serverFolder_.path()};
};

TEST_F(TransferPopup, CarriesProgressToANewPhone) {
    startNewPhone();
    main->pro->setHintKaihoFlg(3, 1);
    exportSave();
    const auto savekey = copied("copyBtn");
    EXPECT_TRUE(shown("sousin2_in.send_ok_mc.copyMC"));
    EXPECT_EQ(popup().textField("sousin2_in.send_ok_mc.savekey_txt").text(), savekey);
    const auto id = copied("copyBtn2");

    startNewPhone();
    press("top_in.torikomuBtn");
    // The stray blank and line break around the key must not stop it from being accepted.
    paste("haritukeBtn", " " + savekey + "\r\n");
    // The tap gives the field the keyboard, so the id arrives by typing where the key was pasted.
    press("jusin_in.input_mc.rand_id_txt");
    host->type(id);
    press("jusin_in.jusinBtn");
    EXPECT_TRUE(shown("jusin2_in"));
    // A change of scene leaves the popup up; the next start has the carried progress and no longer
    // shows it.
    switchTo<TitleScene>();
    EXPECT_TRUE(shown("jusin2_in"));

    EXPECT_TRUE(start().pro->getHintKaihoFlg(3, 1));
    EXPECT_FALSE(main->dataIkouPop->isShown());
}

TEST_F(TransferPopup, ReturnsAtEachStartUntilTheExportIsWithdrawn) {
    startNewPhone();
    exportSave();
    const auto savekey = copied("copyBtn");
    start();
    EXPECT_EQ(popup().textField("sousin2_in.send_ok_mc.savekey_txt").text(), savekey);
    press("sousin2_in.contactButton");
    // %E3%80%82 is the full stop 。, three bytes in UTF-8, percent-encoded.
    EXPECT_THAT(
        host->system().openedUrls,
        ElementsAre("http://" + main->domain + "/api_v1/toiawase.php?app_name=Pellimo%E3%80%82&qv_user_id=" +
                    main->so->data["qv_user_id"].toText()));

    // A withdrawal that fails leaves the export standing with an error mark, and the same button
    // can be pressed again.
    host->http().fail("save_can");
    press("sousin2_in.canBtn");
    EXPECT_TRUE(shown("sousin2_in.ng_mc"));
    host->http().useNetwork("save_can");
    press("sousin2_in.canBtn");
    // The withdrawal went through and the popup is back at its sending page; a request that hangs
    // there must end in an error mark and not wait for ever.
    host->http().hang("get_savekey");
    press("sousin_in.sendBtn");
    EXPECT_TRUE(shown("sousin_in.ng_mc"));
    press("sousin_in.closeBtn");
    EXPECT_FALSE(main->dataIkouPop->isShown());
    EXPECT_FALSE(start().dataIkouPop->isShown());
}

TEST_F(TransferPopup, AsksTheServerOnlyAboutInputOfTheRightLength) {
    // A key has 8 characters and an id 4, counted as characters: the last pair takes 24 and 12
    // bytes in UTF-8. The flags tell which of the two gets an error mark.
    const std::tuple<std::string, std::string, bool, bool> kCases[] = {
        {"", "", true, true},
        {"1234567", "1234", true, false},
        {"12345678", "12345", false, true},
        {"あいうえおかきく", "けこさし", false, false},
    };
    startNewPhone();
    press("top_in.torikomuBtn");
    // The rows share one open popup, so old marks must go away too: from the second row to the
    // third both flip.
    for (const auto& [savekey, id, keyWrong, idWrong] : kCases) {
        paste("haritukeBtn", savekey);
        paste("haritukeBtn2", id);
        press("jusin_in.jusinBtn");
        EXPECT_EQ(shown("jusin_in.ng_mc2"), keyWrong) << savekey;
        EXPECT_EQ(shown("jusin_in.ng_mc3"), idWrong) << id;
    }
    // Only the last row passes both length checks, hence one request; the server does not know
    // that key, hence the third mark.
    EXPECT_EQ(host->http().requestsTo("save_get").size(), 1u);
    EXPECT_TRUE(shown("jusin_in.ng_mc"));
}

using StorageErrorPanelTest = GameFixture;

TEST_F(StorageErrorPanelTest, CoversTheRunningGameAndRestoresTheBackup) {
    start().pro->setHintKaihoFlg(3, 1);
    // Made after the hint is set, so that finding the hint at the end proves that the backup came
    // back.
    main->so->backupEXE();
    main.reset();
    const auto live = host->files().storageFolder() / "nupoDB.db";
    ASSERT_TRUE(host->files().write(live, std::string(5000, 'x')));
    last_write_time(live, last_write_time(live) + std::chrono::minutes(1));

    auto& panel = start().child<Container>("storageErrorPanel");
    host->runFrames();
    // The last child is drawn on top; a touch on the stage must also land on the panel or in it,
    // not on the game below.
    EXPECT_EQ(main->children().back().get(), &panel);
    const auto* target = host->display().targetAt({630, 1110});
    EXPECT_TRUE(target == &panel || (target && target->isBelow(panel)));
    auto& button = panel.child<DisplayObject>("_long.button");
    EXPECT_TRUE(button.shown());
    EXPECT_LT(button.stageBounds().bottom(), Main::stageHeight);

    tap(button);
    EXPECT_THAT(panel.textField("_short.message").text(), HasSubstr("復旧に成功しました"));
    EXPECT_TRUE(panel.child<DisplayObject>("_short.message").shown());
    EXPECT_FALSE(panel.child<DisplayObject>("_short.button").shown());
    EXPECT_TRUE(start().pro->getHintKaihoFlg(3, 1));
}

TEST_F(StorageErrorPanelTest, ShowsEachMessageAtFullSizeOnItsSheetWithTheButtonOnScreen) {
    using namespace StorageMessages;
    const LocalTime time{2025, 12, 29, 14, 52, 36};
    // Each message comes with the label of its button, or null where no button may show.
    const std::pair<std::string, const char*> kMessages[] = {
        {tooLittleSpace(49'999'999), nullptr},
        {kMasterMissing, nullptr},
        {masterUnreadable(3), nullptr},
        {saveUnreadable(1, time), kRestoreButton},
        {saveAndBackupUnreadable(2), kNewGameButton},
        {saveOutOfReach(1), nullptr},
        {kRestored, nullptr},
        {kNewGameReady, nullptr},
        {writeFailed(78'354'710'528), nullptr},
        {statementFailed(SqlError(19, "CHECK constraint failed: type = 'P'")), nullptr},
    };
    for (const Size screen : {Size{1080, 1890}, Size{1080, 2286}}) {
        boot({.screen = screen});
        auto& panel = *start().storageErrorPanel;
        const Rect visible = host->display().visibleArea();
        for (const auto& [message, label] : kMessages) {
            std::optional<StorageErrorView::Button> button;
            if (label) button.emplace(label, [] {});
            panel.show(message, button);
            host->runFrames();
            const auto& shown = main->child<Container>("storageErrorPanel");
            const auto* sheet = shown.clip("_short").visible() ? &shown.clip("_short") : &shown.clip("_long");
            // Exactly one of the two sheets is visible.
            EXPECT_NE(shown.clip("_short").visible(), shown.clip("_long").visible());
            const auto& text = sheet->textField("message");
            std::string plain;
            // The field holds plain text, so the markup is taken out of the message before they
            // are compared.
            for (const auto& run : parseMarkup(message)) plain += run.text;
            EXPECT_EQ(text.text(), plain);
            EXPECT_LE(host->library().textHeight(text.layout()), text.layout().box.height) << message;
            const auto& face = sheet->clip("button");
            EXPECT_EQ(face.shown(), label != nullptr) << message;
            if (!label) continue;
            EXPECT_EQ(face.textField("label").text(), label);
            const Rect bounds = face.stageBounds();
            EXPECT_TRUE(visible.contains({bounds.x, bounds.y}) && bounds.right() <= visible.right() &&
                        bounds.bottom() <= visible.bottom());
            EXPECT_GT(bounds.y, text.stageBounds().bottom());
        }
    }
}

/// Advert pages lie above everything that the game draws.
class PanelsAndAdverts : public AdvertFixture {
protected:
    int pagesOnScreen() { return int(std::ranges::count_if(fakes.webViews->living, &FakeWebView::onScreen)); }
    void deliverPages() {
        // Walks a copy of the list, since an arrival may change `living` under the loop.
        for (FakeWebView* page : std::vector(fakes.webViews->living)) {
            if (!page->loads.empty()) page->arrive();
        }
    }
};

TEST_F(PanelsAndAdverts, NoPageStaysOrComesOverTheStorageError) {
    for (const auto device : {DeviceKind::Android, DeviceKind::Ios}) {
        for (const bool failsAtStart : {true, false}) {
            bootWithFakes({.device = device});
            // Without free space the start itself fails, so the panel is up before the first page
            // arrives.
            if (failsAtStart) host->files().fakeFreeSpace(0);
            start();
            deliverPages();
            EXPECT_EQ(pagesOnScreen(), failsAtStart ? 0 : 1);
            main->storageErrorPanel->show("failed", {});
            EXPECT_EQ(pagesOnScreen(), 0);

            switchTo<SelectScene>();
            deliverPages();
            EXPECT_EQ(pagesOnScreen(), 0);
            // Even when the game counts its interstitial as displayed, no page may show.
            ASSERT_TRUE(host->runUntil([&] { return adverts()._is_disp_interAdMC(); }));
            deliverPages();
            EXPECT_EQ(pagesOnScreen(), 0);
            main.reset();
        }
    }
}

TEST_F(PanelsAndAdverts, TheHouseAdvertCanBeClosedOverTheTransferPopup) {
    // This flag brings up the transfer popup, which is then on screen together with the advert.
    launch().so->data["dataikou"] = 1;
    finishSwitch();
    deliverPages();
    ASSERT_EQ(pagesOnScreen(), 1);
    // The advert's frame is the last child and so lies above the popup; its button must get the
    // tap.
    tap(*main->children().back()->asContainer()->find("ad_waku.close_btn"));
    EXPECT_EQ(pagesOnScreen(), 0);
    EXPECT_TRUE(main->dataIkouPop->isShown());
}

}  // namespace
}  // namespace pellimo
