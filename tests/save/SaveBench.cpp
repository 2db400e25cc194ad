/*
 * Runs the save stores on a headless host and gives tests short verbs for a run, a save and a
 * transfer. A run lasts from start() to quit(); play() fills the store in memory, and mark() tells
 * which save is in it. leaveSave() strings these together into a finished save on disk, while the
 * transfer helpers advance the host and then check that the callback came once.
 */
#include "save/SaveBench.h"

#include <fstream>
#include <set>

#include "save/Base64.h"

namespace pellimo {
namespace {

constexpr int kKeyCount = 6;
constexpr std::size_t kFillerLength = 1500;

std::string keyName(int number) {
    return "key" + std::to_string(number);
}

}  // namespace

SaveBench::SaveBench(const HeadlessOptions& options) : host(options) {}

MySqlLite& SaveBench::start() {
    // The old stores are destroyed before new ones are made, so two runs do not share the files.
    quit();
    panel = {};
    stores = std::make_unique<SaveStores>(host.platform(), panel,
                                          AppServer{host.platform().settings.text("domain"), kAppId});
    return so();
}

void SaveBench::play(const std::string& mark) {
    for (int key = 0; key < kKeyCount; ++key) {
        so().data[keyName(key)] = SaveValue::Array{mark, std::string(kFillerLength, mark.front())};
    }
}

std::string SaveBench::mark() {
    std::set<std::string> marks;
    // A new game gives six empty texts, which collapse into one entry and become "none". A partly
    // written save gives two entries, such as "" and "old", and counts as "mixed".
    for (int key = 0; key < kKeyCount; ++key) marks.insert(so().data[keyName(key)].at(0).toText());
    if (marks.size() > 1) return "mixed";
    return marks.contains("") ? "none" : *marks.begin();
}

std::string SaveBench::leaveSave(const std::string& mark) {
    start().data["savekey"] = kSavekey;
    play(mark);
    so().flush();
    so().backupEXE();
    quit();
    return read(live);
}

void SaveBench::put(const Files::Path& file, std::string_view bytes) {
    // The temporary stream is closed at the end of the statement, so the file is complete when put
    // returns. Opening it discards the former content.
    std::ofstream(file, std::ios::binary) << bytes;
}

void SaveBench::setLiveFileAge(int secondsAfterBackup) {
    last_write_time(live, last_write_time(backup) + std::chrono::seconds(secondsAfterBackup));
}

void SaveBench::offerDownload(std::string_view bytes) {
    host.http().answer("ikou_ver2/", "res_stat=ok");
    host.http().answer("save_get.php", encodeForm({{"res_stat", "ok"},
                                                   {"savekey", kSavekey},
                                                   {"rand_id", "ID34"},
                                                   {"jsonStr", encodeBase64(bytes)}}));
}

bool SaveBench::importSave(const std::string& savekey, const std::string& id) {
    std::vector<bool> results;
    so().getSaveData(savekey, id, [&](bool success) { results.push_back(success); });
    host.advance(20'000);
    // If the callback never came, at(0) below throws, so a missing answer cannot pass for a failed
    // import.
    EXPECT_EQ(results.size(), 1u);
    return results.at(0);
}

std::optional<std::pair<std::string, std::string>> SaveBench::exportSave() {
    std::optional<std::pair<std::string, std::string>> ticket;
    int calls = 0;
    so().sendSaveData([&](bool success, const std::string& savekey, const std::string& id) {
        ++calls;
        if (success) ticket.emplace(savekey, id);
    });
    host.advance(20'000);
    EXPECT_EQ(calls, 1);
    return ticket;
}

}  // namespace pellimo
