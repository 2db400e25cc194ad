/*
 * Moves a whole save between devices through the app server, as a chain of requests in which each
 * reply starts the next step. An export asks for a ticket, writes it into the store and uploads
 * the database's bytes. An import downloads a file, stages it, has the server check it and only
 * then commits it. A failure up to and including the commit reaches the caller's callback as
 * false.
 */
#include "save/SaveTransfer.h"

#include "platform/Random.h"
#include "save/Base64.h"
#include "save/OneSQL.h"

namespace pellimo {
namespace {

using Result = MyHTTP::Result;

constexpr std::string_view kUserIdLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::size_t kUserIdLength = 16;

std::string pathOf(const std::string& page) {
    return "ikou_ver2/" + page + ".php";
}

/// The ticket of a successful reply that has one.
std::optional<SaveTransfer::Ticket> ticketOf(const Result& reply) {
    SaveTransfer::Ticket ticket{reply.field("savekey"), reply.field("rand_id")};
    // A reply with only half a ticket counts as none, so callers treat it like a failed request.
    if (!reply.succeeded() || ticket.savekey.empty() || ticket.rand_id.empty()) return std::nullopt;
    return ticket;
}

}  // namespace

SaveTransfer::SaveTransfer(const Platform& platform, MySqlLite& store, OneSQL& database, AppServer server)
    : random_(platform.random),
      store_(store),
      database_(database),
      appId_(std::to_string(server.appID)),
      myHTTP(platform, server.domain) {}

void SaveTransfer::exportSave(MySqlLite::ExportDone done) {
    if (myHTTP.isBusy()) return;
    // The old ticket is erased before a new one is asked for. The busy check has to come first, or
    // a second call would erase the ticket of the export under way.
    remember({});
    myHTTP._request(pathOf("get_savekey"), {{"app_id", appId_}, {"qv_user_id", userId()}},
                    [this, done](const Result& reply) {
                        const auto ticket = ticketOf(reply);
                        ticket ? upload(*ticket, done) : done(false, "", "");
                    });
}

void SaveTransfer::upload(const Ticket& ticket, const MySqlLite::ExportDone& done) {
    // The importing device knows the right file by the key inside it.
    remember(ticket);
    // The bytes are taken after `remember` has flushed, since they must already contain the
    // ticket.
    const auto bytes = database_.exportSave();
    if (!bytes) return done(false, "", "");
    post("save_json", ticket, {{"jsonStr", encodeBase64(*bytes)}}, [done](const Result& reply) {
        const auto stored = ticketOf(reply);
        stored ? done(true, stored->savekey, stored->rand_id) : done(false, "", "");
    });
}

void SaveTransfer::withdraw(const Ticket& ticket, MySqlLite::Done done) {
    post("save_can", ticket, {}, [done](const Result& reply) { done(reply.succeeded()); });
}

void SaveTransfer::importSave(const Ticket& ticket, MySqlLite::Done done) {
    post("save_get", ticket, {}, [this, done](const Result& reply) {
        // From here on the ticket in the reply is used, not the one that was passed in.
        const auto issued = ticketOf(reply);
        const auto download = decodeBase64(reply.field("jsonStr"));
        issued&& download ? checkDownload(*issued, *download, done) : done(false);
    });
}

void SaveTransfer::checkDownload(const Ticket& ticket, const std::string& download,
                                 const MySqlLite::Done& done) {
    const auto bytes = database_.stageImport(download, store_.appPrefix, ticket.savekey);
    if (!bytes) return done(false);
    // The server is sent the staged bytes, and the same bytes are installed once it accepts them.
    // The callback keeps copies, because the references end before the reply comes.
    post("save_check", ticket, {{"jsonStr", encodeBase64(*bytes)}},
         [this, ticket, bytes, done](const Result& reply) {
             done(reply.succeeded() && install(ticket, *bytes));
         });
}

bool SaveTransfer::install(const Ticket& ticket, const std::string& bytes) {
    if (!database_.commitImport(bytes)) return false;
    store_.torikomiSaikidou = true;
    // The reply is ignored: the save is already in place, so the import counts as done either way.
    post("save_comp", ticket, {}, [](const Result&) {});
    return true;
}

std::string SaveTransfer::userId() {
    auto id = store_.data["qv_user_id"].toText();
    if (!id.empty()) return id;
    while (id.size() < kUserIdLength)
        id += kUserIdLetters[random_.between(0, int(kUserIdLetters.size()) - 1)];
    // The new id is flushed at once, so later exports find it and send the same one.
    store_.data["qv_user_id"] = id;
    store_.flush();
    return id;
}

void SaveTransfer::remember(const Ticket& ticket) {
    store_.data["savekey"] = ticket.savekey;
    store_.data["rand_id"] = ticket.rand_id;
    store_.flush();
}

void SaveTransfer::post(const std::string& page, const Ticket& ticket, FormFields fields, MyHTTP::Done done) {
    // `get_savekey` does not come through here, as there is no ticket to send yet.
    fields.insert(fields.end(),
                  {{"savekey", ticket.savekey}, {"rand_id", ticket.rand_id}, {"app_id", appId_}});
    myHTTP._request(pathOf(page), std::move(fields), std::move(done));
}

}  // namespace pellimo
