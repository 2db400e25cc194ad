#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Files.h"
#include "platform/Lifetime.h"
#include "platform/Platform.h"
#include "save/SaveFile.h"
#include "save/StorageErrorView.h"

namespace pellimo {

/// The save database of a run: the live file, its backup, and the way back from a damaged file to a
/// sound one. Whatever it cannot mend it shows on the storage error panel, and from then on it is
/// disabled: the game plays on in memory and nothing more is written.
///
/// Three rules keep a save alive. Files are only ever replaced whole, and only by a database that has just
/// been examined; and a damaged file is set aside before it is replaced, since what is left of a save may
/// still be read by hand.
class OneSQL {
public:
    /// Opens the files whose names begin with `appPrefix`.
    OneSQL(const Platform& platform, StorageErrorView& errors, const std::string& appPrefix);

    /// Neither disabled nor closed by an import.
    bool isWritable() const { return openErrFlg == State::Working && connIns; }

    /// Run a statement on the write connection, and on the read connection. A failure shows the panel
    /// and gives no rows.
    void execute(const std::string& sql) { execute_in(connIns, sql); }
    SqlConnection::Rows selectAction(const std::string& sql) { return execute_in(conn, sql); }
    /// Runs `write` in one transaction. False when nothing was written; a failure shows the panel.
    bool flush(const std::function<void(SqlConnection&)>& write);

    /// Copies the live file over the backup if it was written since the last copy.
    void backupEXE();
    /// The save as it is now, read from a fresh backup; no value when none could be made.
    std::optional<std::string> exportSave();
    /// Writes a downloaded save to the temp file and reads it back. No value unless it is a sound save
    /// in which `store` holds this save key.
    std::optional<std::string> stageImport(std::string_view bytes, std::string_view store,
                                           std::string_view savekey);
    /// Makes what `stageImport` returned the live file, and closes the database for the rest of the run.
    /// After a failure the old save is in place and open.
    [[nodiscard]] bool commitImport(std::string_view bytes);

private:
    /// The numbers of the failures are the error codes that the player sees.
    enum class State { Working = 0, ReadFailed = 1, WriteFailed = 2, MasterFailed = 3, PanelShown = 4 };
    using Connection = std::optional<SqlConnection>;

    void _open();
    void _close();
    void openConnections();
    bool openLiveFile(Connection& connection, SqlConnection::Mode mode);
    bool openMaster();
    bool runsOnWindows() const;
    bool liveFileFailed() const {
        return openErrFlg == State::ReadFailed || openErrFlg == State::WriteFailed;
    }

    SaveFile::Condition examineLiveFile() const;
    SaveFile::Condition examineBackup() const;
    bool restoreLostLiveFile();
    bool backupIsUpToDate() const;
    bool restoreBackup();
    bool refreshBackup();
    bool keepIfDamaged(const Files::Path& file);
    bool replaceSave(const Files::Path& file, std::string_view bytes);
    void onRestorePressed();
    void onNewGamePressed();
    bool tempFileHolds(std::string_view store, std::string_view savekey) const;

    SqlConnection::Rows execute_in(Connection& connection, const std::string& sql);
    void showOpenFailure();
    void showStatementFailure(const SqlError& error);
    void disp_err_pop(const std::string& message, std::optional<StorageErrorView::Button> button = {});

    const Platform& platform_;
    Files& files_;
    StorageErrorView& errors_;
    const Files::Path dbFile;
    const Files::Path dbFileTmp;
    const Files::Path dbFileBackup;
    /// The last damaged live file and the last damaged backup that had to be replaced.
    const Files::Path dbFileDamaged;
    const Files::Path dbFileBackupDamaged;
    const Files::Path dbMster;
    Connection connIns;
    Connection conn;
    Connection connMaster;
    State openErrFlg = State::Working;
    /// The live file was written since the backup was made.
    bool backUpupdFlg = false;
    /// The automatic recovery, and the panel's button, have had their one try.
    bool autoRekabari = false;
    bool backFlg = false;
    Lifetime lifetime_;
};

}  // namespace pellimo
