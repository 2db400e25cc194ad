#include <atomic>

#include "host/standin/StandInServer.h"
#include "save/Base64.h"
#include "save/DamagedFiles.h"
#include "save/SaveBench.h"

namespace pellimo {
namespace {

using testing::Contains;
using testing::MatchesRegex;
using testing::Pair;

// Holds the fields of a successful export all at once, so the same reply can serve both the
// request for a key and the upload.
constexpr const char* kTicketReply = "res_stat=ok&savekey=KEY45678&rand_id=ID34\r\n";

/// As a game starts on the desktop: with its own data folder, and its own server on a folder that all share.
struct Device {
    explicit Device(const TemporaryFolder& serverFolder) : server(serverFolder.path()) { bench.start(); }

    // Has to stay above the bench, whose initializer asks this server for its address.
    StandInServer server;
    SaveBench bench{{.server = server.address(), .realHttp = true}};
};

TEST(TransferOverHttp, MovesASaveToAnotherDataFolderOnce) {
    const TemporaryFolder serverFolder;
    Device sender(serverFolder), receiver(serverFolder), latecomer(serverFolder);
    sender.bench.play("sent");
    const auto [savekey, id] = sender.bench.exportSave().value();
    EXPECT_EQ(savekey.size(), 8u);
    EXPECT_EQ(id.size(), 4u);

    // A wrong id fails without using up the transfer. "3333" steps in for the case that the real
    // id happens to be "2222".
    EXPECT_FALSE(receiver.bench.importSave(savekey, id == "2222" ? "3333" : "2222"));
    EXPECT_FALSE(receiver.bench.importSave("../transfers/" + savekey, id));
    ASSERT_TRUE(receiver.bench.importSave(savekey, id));
    EXPECT_TRUE(receiver.bench.so().torikomiSaikidou);
    EXPECT_FALSE(exists(Files::Path(receiver.bench.live.string() + "tmp")));

    // What the old run still has in memory must not reach the imported file.
    receiver.bench.play("left over");
    receiver.bench.so().flush();
    receiver.bench.start();
    EXPECT_EQ(receiver.bench.mark(), "sent");
    // The successful import has used the transfer up, so the same key and id do nothing for a
    // third device.
    EXPECT_FALSE(latecomer.bench.importSave(savekey, id));
}

TEST(TransferOverHttp, AWithdrawnExportIsGone) {
    const TemporaryFolder serverFolder;
    Device sender(serverFolder), receiver(serverFolder);
    const auto [savekey, id] = sender.bench.exportSave().value();
    bool withdrawn = false;
    sender.bench.so().sendSaveCan(savekey, id, [&](bool success) { withdrawn = success; });
    // The withdrawal reports back through its callback, so the host has to run until then before
    // the import is tried.
    ASSERT_TRUE(sender.bench.host.runUntil([&] { return withdrawn; }));
    EXPECT_FALSE(receiver.bench.importSave(savekey, id));
}

/// Neither may the save and its key go to another host, nor may that host's answer count as the upload.
TEST(TransferOverHttp, AnExportThatIsRedirectedFails) {
    const TemporaryFolder serverFolder;
    Device sender(serverFolder);
    StandInServer elsewhere(serverFolder.path());
    std::atomic<int> reached = 0;
    elsewhere.watch([&](const SiteRequest&, const SiteReply&) { ++reached; });
    // This reply looks like a successful upload, so an export that followed the redirect would
    // wrongly report a ticket.
    elsewhere.serve("/stored", [](const SiteRequest&) { return SiteReply{kTicketReply}; });
    // HTTP clients commonly turn a redirected POST into a GET after 302, but repeat it with its
    // body after 307; the second is the one that would carry the save itself to the other host.
    for (const int status : {302, 307}) {
        sender.server.serve("/ikou_ver2/save_json.php", [&, status](const SiteRequest&) {
            return SiteReply{.status = status, .location = "http://" + elsewhere.address() + "/stored"};
        });
        EXPECT_FALSE(sender.bench.exportSave()) << status;
    }
    EXPECT_EQ(reached, 0);
}

TEST(TransferOverHttp, TheServerWritesNothingUntilASaveIsExported) {
    const TemporaryFolder serverFolder;
    Device device(serverFolder);
    EXPECT_FALSE(device.bench.importSave("abcdefgh", "2345"));
    EXPECT_TRUE(std::filesystem::is_empty(serverFolder.path()));
}

TEST(Export, KeepsOneUserIdAndGivesEachRequestFiveSeconds) {
    SaveBench bench;
    auto& http = bench.host.http();
    bench.start();
    // The limit counts for each request on its own. Key request and upload take 4999 ms each,
    // nearly ten seconds together, and the export still succeeds; 5001 ms for the upload alone
    // makes the next one fail.
    http.answer("ikou_ver2/", kTicketReply, 4999);
    EXPECT_TRUE(bench.exportSave());
    const auto userId = bench.start().data["qv_user_id"].toText();
    EXPECT_THAT(userId, MatchesRegex("[a-zA-Z]{16}"));

    http.answer("save_json.php", kTicketReply, 5001);
    EXPECT_FALSE(bench.exportSave());
    // Index 1 is the key request of the second export. It belongs to a later run than the first,
    // so a matching user id shows that the id was saved and not drawn again.
    const auto request = http.requestsTo("get_savekey").at(1);
    EXPECT_THAT(request.url,
                MatchesRegex(R"(http://server.test/ikou_ver2/get_savekey.php\?xram=[0-9]+&xtime=[0-9]+)"));
    EXPECT_THAT(request.form, Contains(Pair("qv_user_id", userId)));
    EXPECT_THAT(request.form, Contains(Pair("app_id", "42")));
}

TEST(Export, FailsRatherThanUploadAnOldSave) {
    SaveBench bench;
    bench.leaveSave("old");
    bench.start();
    bench.play("new");
    bench.host.http().answer("ikou_ver2/", kTicketReply);
    // The new values have to be on disk before they can be uploaded. When that write fails, the
    // file still holds "old", and sending it would pass off an outdated save as the current one.
    bench.host.files().failWrite(1);
    EXPECT_FALSE(bench.exportSave());

    bench.host.files().fakeFreeSpace(0);
    bench.start();
    EXPECT_FALSE(bench.exportSave());
    // Covers both attempts, the one with the failed write and the one without free space: neither
    // got as far as the upload.
    EXPECT_TRUE(bench.host.http().requestsTo("save_json").empty());
}

class FailedImport : public testing::Test {
protected:
    // Tries one import that must fail, then plays on in the same run and restarts. The counter
    // grows with each call, so a value left by an earlier case cannot pass for the one just
    // flushed.
    void expectOldSaveGoesOn() {
        bench.start();
        EXPECT_FALSE(bench.importSave());
        EXPECT_FALSE(bench.so().torikomiSaikidou);
        EXPECT_EQ(bench.panel.message, "");
        bench.so().data["plays"] = ++plays_;
        bench.so().flush();

        EXPECT_EQ(bench.start().data["plays"].toInt(), plays_);
        EXPECT_EQ(bench.mark(), "old");
        EXPECT_TRUE(bench.host.http().requestsTo("save_comp").empty());
    }

    SaveBench bench;
    // Members are initialized in this order. The second leaveSave replaces the save on disk, so
    // the folder holds "old" while "new" exists only in this string.
    const std::string download = bench.leaveSave("new");
    const std::string oldSave = bench.leaveSave("old");

private:
    int plays_ = 0;
};

TEST_F(FailedImport, OfAnUnsoundDownload) {
    auto downloads = damagedCopiesOf(download);
    downloads.push_back({"empty", ""});
    // This download and the next are databases altered in content only: one names a different
    // savekey than the one asked for, the other lacks the table of this store.
    downloads.push_back(
        {"another key", altered(download, "UPDATE etc_data_nupo SET value = 'x' WHERE key = 'savekey'")});
    downloads.push_back(
        {"another store", altered(download, "ALTER TABLE etc_data_nupo RENAME TO etc_data_other")});
    for (const auto& [damage, bytes] : downloads) {
        SCOPED_TRACE(damage);
        bench.offerDownload(bytes);
        expectOldSaveGoesOn();
    }
}

TEST_F(FailedImport, AtEitherRequest) {
    auto& http = bench.host.http();
    for (const std::string page : {"save_get.php", "save_check.php"}) {
        // "res_stat=ok&x=%" reports success but ends in an incomplete percent escape, so the reply
        // as a whole is no valid form. "hang" and "fail" are not sent; they select the behaviour
        // below.
        for (const std::string reply :
             {"", "res_stat=ng", "<html>Sign in</html>", "res_stat=ok&x=%", "hang", "fail"}) {
            SCOPED_TRACE(page + " " + reply);
            // Good answers for the whole transfer come first and one page is then overridden, so
            // that the failure stems from that page.
            bench.offerDownload(download);
            reply == "hang" ? http.hang(page) : reply == "fail" ? http.fail(page) : http.answer(page, reply);
            expectOldSaveGoesOn();
        }
    }
}

TEST_F(FailedImport, WhenTheLiveFileCannotBeReplaced) {
    bench.offerDownload(download);
    // Refuses the live file and lets other files through, so the import fails although the
    // download is sound.
    bench.host.files().onWrite = [&](const Files::Path& file) { return file != bench.live; };
    expectOldSaveGoesOn();
}

TEST(Base64, SpeaksTheStandardAlphabet) {
    // The last pair yields the values 62, 63, 62, 63 and thus both characters in which the URL
    // alphabet differs from the standard one.
    const std::pair<std::string, std::string> kCases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xbf", "+/+/"}};
    for (const auto& [bytes, text] : kCases) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
    // Line breaks are skipped: Zm9v gives "foo" and Yg== gives "b". A foreign character such as
    // the asterisk makes the whole text fail.
    EXPECT_EQ(decodeBase64("Zm9v\r\nYg==\n"), "foob");
    EXPECT_FALSE(decodeBase64("Zm9v*mFy"));
}

}  // namespace
}  // namespace pellimo
