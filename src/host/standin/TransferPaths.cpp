#include "host/standin/TransferPaths.h"

#include <random>

#include "host/common/DiskFiles.h"
#include "host/standin/Site.h"
#include "platform/Http.h"

namespace pellimo {
namespace {

/// Without the characters that are easily mistaken for one another.
constexpr std::string_view kLetters = "23456789abcdefghjkmnpqrstuvwxyz";
constexpr std::size_t kKeyLength = 8;
constexpr std::size_t kIdLength = 4;

std::string drawLetters(std::size_t count) {
    std::random_device source;
    std::string letters;
    while (letters.size() < count) letters += kLetters[source() % kLetters.size()];
    return letters;
}

bool looksIssued(const std::string& text, std::size_t length) {
    return text.size() == length && text.find_first_not_of(kLetters) == std::string::npos;
}

SiteReply refuse() {
    return {"res_stat=ng"};
}

SiteReply agree(FormFields fields = {}) {
    fields.insert(fields.begin(), {"res_stat", "ok"});
    return {encodeForm(fields)};
}

/// The place of one upload: a file that is named after its key and id, and is empty until the save comes.
/// The site's folder lies outside the game's data folder, so nothing but `create` may make it.
class Locker {
public:
    Locker(const Site& site, std::string savekey, std::string id)
        : folder_(site.folder() / "transfers"), savekey_(std::move(savekey)), id_(std::move(id)) {}

    bool create() { return files().write(file(), ""); }
    /// No value when the key and id were never issued, or are used up.
    std::optional<std::string> contents() const { return exists() ? files().read(file()) : std::nullopt; }
    bool put(std::string_view save) { return exists() && files().write(file(), save); }
    bool discard() { return exists() ? files().remove(file()) : wellFormed(); }
    FormFields ticket() const { return {{"savekey", savekey_}, {"rand_id", id_}}; }

private:
    /// Nothing else that a client sends may become a file name.
    bool wellFormed() const { return looksIssued(savekey_, kKeyLength) && looksIssued(id_, kIdLength); }
    bool exists() const { return wellFormed() && std::filesystem::exists(file()); }
    /// Makes the folder.
    DiskFiles files() const { return {folder_, {}}; }
    Files::Path file() const { return folder_ / (savekey_ + "-" + id_); }

    Files::Path folder_;
    std::string savekey_;
    std::string id_;
};

SiteReply issueKey(const Site& site, const SiteRequest& request) {
    Locker locker(site, drawLetters(kKeyLength), drawLetters(kIdLength));
    return !request.field("qv_user_id").empty() && locker.create() ? agree(locker.ticket()) : refuse();
}

SiteReply store(Locker& locker, const std::string& save) {
    return !save.empty() && locker.contents() == "" && locker.put(save) ? agree(locker.ticket()) : refuse();
}

SiteReply fetch(Locker& locker, const std::string&) {
    const auto save = locker.contents().value_or("");
    auto fields = locker.ticket();
    fields.emplace_back("jsonStr", save);
    return save.empty() ? refuse() : agree(fields);
}

SiteReply compare(Locker& locker, const std::string& save) {
    return !save.empty() && locker.contents() == save ? agree() : refuse();
}

/// Also succeeds for an upload that is gone already: withdrawing is the only way for the old device to
/// leave its transfer popup.
SiteReply discard(Locker& locker, const std::string&) {
    return locker.discard() ? agree() : refuse();
}

}  // namespace

void addTransferPaths(Site& site) {
    site.serve("/ikou_ver2/get_savekey.php",
               [&site](const SiteRequest& request) { return issueKey(site, request); });

    const std::pair<std::string, SiteReply (*)(Locker&, const std::string&)> pages[] = {
        {"save_json", store},  {"save_get", fetch},    {"save_check", compare},
        {"save_can", discard}, {"save_comp", discard},
    };
    for (const auto& [page, action] : pages) {
        site.serve("/ikou_ver2/" + page + ".php", [&site, action = action](const SiteRequest& request) {
            Locker locker(site, request.field("savekey"), request.field("rand_id"));
            return action(locker, request.field("jsonStr"));
        });
    }
}

}  // namespace pellimo
