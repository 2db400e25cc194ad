/*
 * Exercises the pages that move a save between devices: issue a key, upload under it, fetch,
 * confirm and withdraw. Most tests ask a Site directly and then look at the files in its
 * `transfers` folder, where each key has one file. Age is simulated by setting back a file's write
 * time, so no test has to wait. One upload also goes through a real server on the same folder,
 * which therefore knows the key already issued.
 */
#include "host/standin/TransferPaths.h"

#include <gmock/gmock.h>

#include "host/common/CurlHttp.h"
#include "host/headless/TemporaryFolder.h"
#include "host/standin/Site.h"
#include "host/standin/StandInServer.h"
#include "platform/Http.h"

namespace pellimo {
namespace {

namespace fs = std::filesystem;

using Ticket = std::pair<std::string, std::string>;

/// The app server's transfer pages, asked without a socket, on a folder that outlives each site.
class TransferPathsTest : public testing::Test {
protected:
    TransferPathsTest() { addTransferPaths(site); }

    // Sends the same fields to whichever page is asked, so one helper serves upload, fetch,
    // confirmation and withdrawal.
    SiteReply ask(const std::string& page, const Ticket& ticket, const std::string& save = "") {
        return site.answer({.path = "/ikou_ver2/" + page + ".php",
                            .fields = {{"savekey", ticket.first},
                                       {"rand_id", ticket.second},
                                       {"jsonStr", save},
                                       {"qv_user_id", "user"},
                                       {"app_id", "1"}},
                            .posted = true});
    }
    static bool agreed(const SiteReply& reply) { return reply.body.starts_with("res_stat=ok"); }

    Ticket issue() {
        // A reply that is no form, or lacks one of the two fields, throws here and fails the test
        // at once.
        const auto fields = decodeForm(site.answer({.path = "/ikou_ver2/get_savekey.php",
                                                    .fields = {{"qv_user_id", "user"}},
                                                    .posted = true})
                                           .body)
                                .value();
        const std::map<std::string, std::string> reply(fields.begin(), fields.end());
        return {reply.at("savekey"), reply.at("rand_id")};
    }
    /// Issues a key and uploads the save under it.
    Ticket exportSave(const std::string& save = "U1FMaXRlIGZvcm1hdCAz") {
        const Ticket ticket = issue();
        EXPECT_TRUE(agreed(ask("save_json", ticket, save)));
        return ticket;
    }
    // Asking does not use the upload up: the file is still counted afterwards, and the same ticket
    // may be asked about again.
    bool waits(const Ticket& ticket) { return agreed(ask("save_get", ticket)); }

    fs::path file(const Ticket& ticket) const { return transfers / (ticket.first + "-" + ticket.second); }
    void age(const Ticket& ticket, std::chrono::minutes minutes) {
        fs::last_write_time(file(ticket), fs::file_time_type::clock::now() - minutes);
    }
    // Counts files, including the empty one that a key has from its issue until its upload.
    std::size_t waiting() const {
        return std::distance(fs::directory_iterator(transfers), fs::directory_iterator());
    }

    TemporaryFolder folder;
    const fs::path transfers = folder.path() / "transfers";
    Site site{folder.path(), "127.0.0.1:1"};
};

TEST_F(TransferPathsTest, RefusesAnUploadMuchLargerThanASave) {
    // Exactly the largest size is still accepted; one byte more is refused and leaves the key's
    // file empty.
    EXPECT_TRUE(waits(exportSave(std::string(kLargestUpload, 'A'))));
    const Ticket ticket = issue();
    EXPECT_FALSE(agreed(ask("save_json", ticket, std::string(kLargestUpload + 1, 'A'))));
    EXPECT_EQ(fs::file_size(file(ticket)), 0u);

    // What any program on this machine may send over the socket.
    StandInServer server(folder.path());
    CurlHttp http;
    HttpResponse reply;
    // The save alone is 2 << 20 bytes, which is 2 MiB.
    const FormFields form = {
        {"savekey", ticket.first}, {"rand_id", ticket.second}, {"jsonStr", std::string(2 << 20, 'A')}};
    const Subscription pending = http.send(
        {"http://" + server.address() + "/ikou_ver2/save_json.php", HttpRequest::Method::Post, form},
        [&](const HttpResponse& response) { reply = response; });
    while (pending) http.poll(100);
    EXPECT_FALSE(reply.ok()) << reply.body;
    EXPECT_EQ(fs::file_size(file(ticket)), 0u);
}

TEST_F(TransferPathsTest, KeepsAFewWaitingAndANewExportPushesTheOldestOut) {
    std::vector<Ticket> tickets;
    for (int i = 0; i < 4; ++i) tickets.push_back(exportSave());
    // Written in this order, a minute apart.
    for (int i = 0; i < 4; ++i) age(tickets[i], std::chrono::minutes(10 - i));
    // The ages were 10, 9, 8 and 7 minutes. After the swap, `tickets[0]` is the upload written
    // second, and it becomes 20 minutes old. It must be the one to go, which shows that the write
    // time decides and not the order of issue.
    std::swap(tickets[0], tickets[1]);
    age(tickets[0], std::chrono::minutes(20));

    // The fifth upload pushes one out, so four files remain.
    const Ticket newest = exportSave();
    EXPECT_FALSE(waits(tickets[0]));
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(waits(tickets[i])) << i;
    EXPECT_TRUE(waits(newest));
    EXPECT_EQ(waiting(), 4u);
}

TEST_F(TransferPathsTest, ForgetsAnUploadWhenItIsImportedOrWithdrawnOrADayOld) {
    // Four uploads just fit, so none is pushed out before the test removes it in its own way.
    const Ticket imported = exportSave(), withdrawn = exportSave(), old = exportSave(), fresh = exportSave();
    EXPECT_TRUE(agreed(ask("save_comp", imported)));
    EXPECT_TRUE(agreed(ask("save_can", withdrawn)));
    // One minute over a day is too old, while 23 hours are not.
    age(old, std::chrono::hours(24) + std::chrono::minutes(1));
    age(fresh, std::chrono::hours(23));
    for (const Ticket& gone : {imported, withdrawn, old}) EXPECT_FALSE(waits(gone)) << gone.first;
    EXPECT_TRUE(waits(fresh));
    EXPECT_EQ(waiting(), 1u);

    // Also when no transfer is asked for: a game that starts sweeps them.
    age(fresh, std::chrono::hours(25));
    // Registering the pages on a new site is enough to sweep the folder; no page is asked before
    // the count.
    Site next(folder.path(), "127.0.0.1:1");
    addTransferPaths(next);
    EXPECT_EQ(waiting(), 0u);
}

}  // namespace
}  // namespace pellimo
