#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "host/headless/HeadlessHost.h"
#include "save/SaveStores.h"
#include "save/StorageErrorView.h"

namespace pellimo {

/// Stands in for the storage error panel.
struct RecordedPanel final : StorageErrorView {
    void show(const std::string& newMessage, std::optional<Button> newButton) override {
        message = newMessage;
        button = std::move(newButton);
    }
    void press() { Button(button.value()).action(); }

    std::string message;
    std::optional<Button> button;
};

/// A phone on which only the save stores run, as many times as a test likes.
class SaveBench {
public:
    static constexpr int kAppId = 42;
    static constexpr const char* kSavekey = "KEY45678";

    explicit SaveBench(const HeadlessOptions& options = {});

    /// Ends the current run, if any, and opens the main store as a new run does.
    MySqlLite& start();
    void quit() { stores.reset(); }
    MySqlLite& so() { return stores->getLocal("nupo"); }

    /// Fills the store with a save of several pages, each key of which bears the mark.
    void play(const std::string& mark);
    /// The mark of the save in the store; "none" for a new game, "mixed" when its keys disagree.
    std::string mark();
    /// Plays, flushes and refreshes the backup in a run of its own, and returns the database.
    std::string leaveSave(const std::string& mark);

    std::string read(const Files::Path& file) { return host.files().read(file).value(); }
    void put(const Files::Path& file, std::string_view bytes);
    /// Dates the live file relative to the backup.
    void setLiveFileAge(int secondsAfterBackup);

    /// Has the scripted server hand out this file and confirm it.
    void offerDownload(std::string_view bytes);
    /// These run a transfer to its end.
    bool importSave(const std::string& savekey = kSavekey, const std::string& id = "ID34");
    std::optional<std::pair<std::string, std::string>> exportSave();

    HeadlessHost host;
    const Files::Path live = host.files().storageFolder() / "nupoDB.db";
    const Files::Path backup = host.files().storageFolder() / "nupoDB_BACKUP.db";
    /// Where a damaged file goes before it is replaced.
    const Files::Path damagedLive = host.files().storageFolder() / "nupoDB_DAMAGED.db";
    const Files::Path damagedBackup = host.files().storageFolder() / "nupoDB_BACKUP_DAMAGED.db";
    RecordedPanel panel;
    std::unique_ptr<SaveStores> stores;
};

}  // namespace pellimo
