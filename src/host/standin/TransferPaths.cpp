#include "host/standin/TransferPaths.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "host/common/DiskFiles.h"
#include "host/standin/Site.h"
#include "platform/Http.h"

namespace pellimo {
namespace {

/// Without the characters that are easily mistaken for one another.
constexpr std::string_view kLetters = "23456789abcdefghjkmnpqrstuvwxyz";
constexpr std::size_t kKeyLength = 8;
constexpr std::size_t kIdLength = 4;
/// A player moves one save at a time. A new export pushes the oldest out.
constexpr std::size_t kMostWaiting = 4;
/// An upload that nobody has taken by then is forgotten.
constexpr auto kLongestWait = std::chrono::hours(24);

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

/// The waiting uploads, the oldest first. Those that are too old are deleted.
std::vector<std::filesystem::path> sweep(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const auto oldest = fs::file_time_type::clock::now() - kLongestWait;
    std::vector<std::pair<fs::file_time_type, fs::path>> waiting;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const auto written = entry.last_write_time(error);
        if (error || !entry.is_regular_file(error)) continue;
        if (written < oldest) {
            fs::remove(entry.path(), error);
        } else {
            waiting.emplace_back(written, entry.path());
        }
    }
    std::ranges::sort(waiting);
    std::vector<fs::path> files;
    for (auto& [written, file] : waiting) files.push_back(std::move(file));
    return files;
}

/// The place of one upload: a file that is named after its key and id, and is empty until the save comes.
/// The site's folder lies outside the game's data folder, so nothing but `create` may make it.
class Locker {
public:
    Locker(const Site& site, std::string savekey, std::string id)
        : folder_(folderOf(site)), savekey_(std::move(savekey)), id_(std::move(id)) {}

    static Files::Path folderOf(const Site& site) { return site.folder() / "transfers"; }

    /// Makes room first.
    bool create() {
        auto waiting = sweep(folder_);
        while (waiting.size() >= kMostWaiting) {
            files().remove(waiting.front());
            waiting.erase(waiting.begin());
        }
        return files().write(file(), "");
    }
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
    const bool fits = !save.empty() && save.size() <= kLargestUpload;
    return fits && locker.contents() == "" && locker.put(save) ? agree(locker.ticket()) : refuse();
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
    sweep(Locker::folderOf(site));
    site.serve("/ikou_ver2/get_savekey.php",
               [&site](const SiteRequest& request) { return issueKey(site, request); });

    const std::pair<std::string, SiteReply (*)(Locker&, const std::string&)> pages[] = {
        {"save_json", store},  {"save_get", fetch},    {"save_check", compare},
        {"save_can", discard}, {"save_comp", discard},
    };
    for (const auto& [page, action] : pages) {
        site.serve("/ikou_ver2/" + page + ".php", [&site, action = action](const SiteRequest& request) {
            sweep(Locker::folderOf(site));
            Locker locker(site, request.field("savekey"), request.field("rand_id"));
            return action(locker, request.field("jsonStr"));
        });
    }
}

}  // namespace pellimo
