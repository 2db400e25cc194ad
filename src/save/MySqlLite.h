#pragma once

#include <functional>
#include <memory>
#include <string>

#include "save/SaveValue.h"

namespace pellimo {

class OneSQL;
class SaveTransfer;
struct Platform;

/// The server that carries a save from one device to another, and this app's number there.
struct AppServer {
    std::string domain;
    int appID = 0;
};

/// A named store of keys and values: one table of the save database. Callers read and write `data`,
/// and `flush` makes it durable. Get one from `SaveStores::getLocal`.
class MySqlLite {
public:
    using Done = std::function<void(bool success)>;
    using ExportDone =
        std::function<void(bool success, const std::string& savekey, const std::string& rand_id)>;

    MySqlLite(const Platform& platform, OneSQL& database, AppServer server, std::string name);
    ~MySqlLite();

    /// Writes the keys that changed, all of them or none. A key set to null loses its row; one that is
    /// erased from `data` keeps it. A failure shows the storage error panel.
    void flush();
    /// Refreshes the backup of the whole database if anything was written since the last time.
    void backupEXE();

    /// Uploads the save, and tells the key and id under which another device can fetch it.
    void sendSaveData(ExportDone done);
    /// Withdraws an upload.
    void sendSaveCan(const std::string& savekey, const std::string& rand_id, Done done);
    /// Replaces the save with an uploaded one, which the next start will load. A failure changes nothing.
    void getSaveData(const std::string& savekey, const std::string& rand_id, Done done);

    const std::string appPrefix;
    SaveData data;
    /// A save has been imported: `data` is out of date, and nothing is written until the app restarts.
    bool torikomiSaikidou = false;

private:
    bool needsWriting(const std::string& key, const SaveValue& value) const;

    OneSQL& oneSQL;
    /// What the table holds, as of the load or the last flush.
    SaveData dataLast;
    std::unique_ptr<SaveTransfer> transfer_;
};

}  // namespace pellimo
