#include "save/OneSQL.h"

#include <utility>

#include "platform/System.h"
#include "save/StorageMessages.h"

namespace pellimo {
namespace {

using Mode = SqlConnection::Mode;
using SaveFile::Condition;

constexpr std::uint64_t kFreeBytesNeeded = 50'000'000;

}  // namespace

OneSQL::OneSQL(const Platform& platform, StorageErrorView& errors, const std::string& appPrefix)
    : platform_(platform),
      files_(platform.files),
      errors_(errors),
      dbFile(files_.storageFolder() / (appPrefix + "DB.db")),
      dbFileTmp(dbFile.string() + "tmp"),
      dbFileBackup(files_.storageFolder() / (appPrefix + "DB_BACKUP.db")),
      dbFileDamaged(files_.storageFolder() / (appPrefix + "DB_DAMAGED.db")),
      dbFileBackupDamaged(files_.storageFolder() / (appPrefix + "DB_BACKUP_DAMAGED.db")),
      dbMster(files_.installFolder() / (appPrefix + "DB_Master.db")) {
    if (const auto free = files_.freeSpace(); free < kFreeBytesNeeded) {
        disp_err_pop(StorageMessages::tooLittleSpace(free));
    } else if (!files_.exists(dbMster) && !runsOnWindows()) {
        disp_err_pop(StorageMessages::kMasterMissing);
    } else {
        _open();
    }
    if (isWritable() && !files_.exists(dbFileBackup))
        backUpupdFlg = !SaveFile::copy(files_, dbFile, dbFileBackup);
}

// Opening

void OneSQL::_open() {
    if (restoreLostLiveFile()) {
        openConnections();
    } else {
        openErrFlg = State::WriteFailed;
    }
    if (liveFileFailed() && !std::exchange(autoRekabari, true) && backupIsUpToDate() && restoreBackup()) {
        openErrFlg = State::Working;
        openConnections();
    }
    if (openErrFlg != State::Working) showOpenFailure();
}

void OneSQL::_close() {
    conn.reset();
    connIns.reset();
    connMaster.reset();
}

void OneSQL::openConnections() {
    if (!openLiveFile(connIns, Mode::CreateIfMissing)) openErrFlg = State::WriteFailed;
    if (!openLiveFile(conn, Mode::ReadOnly)) openErrFlg = State::ReadFailed;
    if (!openMaster()) openErrFlg = State::MasterFailed;
}

bool OneSQL::openLiveFile(Connection& connection, Mode mode) {
    try {
        return SaveFile::isSound(SaveFile::examine(connection.emplace(dbFile, mode)));
    } catch (const SqlError&) {
        return false;
    }
}

bool OneSQL::openMaster() {
    try {
        return SaveFile::isIntact(
            connMaster.emplace(dbMster, runsOnWindows() ? Mode::CreateIfMissing : Mode::ReadOnly));
    } catch (const SqlError&) {
        return false;
    }
}

bool OneSQL::runsOnWindows() const {
    return platform_.system.device().operatingSystem.find("Windows") != std::string::npos;
}

// Backup and recovery

Condition OneSQL::examineLiveFile() const {
    return SaveFile::examine(files_, dbFile, Mode::ReadWrite);
}

Condition OneSQL::examineBackup() const {
    return SaveFile::examine(files_, dbFileBackup, Mode::ReadOnly);
}

/// A missing or empty live file would open as a new game, which would then overwrite the backup.
/// False while that danger remains.
bool OneSQL::restoreLostLiveFile() {
    if (examineLiveFile() != Condition::Empty) return true;
    const auto backup = examineBackup();
    return backup == Condition::HoldsSave ? restoreBackup() : backup != Condition::Unreadable;
}

/// Whether going back to the backup loses nothing, so that the player need not be asked.
bool OneSQL::backupIsUpToDate() const {
    const auto live = files_.modificationTime(dbFile);
    const auto backup = files_.modificationTime(dbFileBackup);
    return live && backup && *live <= *backup;
}

/// An empty backup, as it is until the first scene switch after a write, is no save to go back to.
bool OneSQL::restoreBackup() {
    const auto bytes = files_.read(dbFileBackup);
    if (!bytes || examineBackup() != Condition::HoldsSave) return false;
    _close();
    return replaceSave(dbFile, *bytes);
}

/// Only the latest damaged file of each kind is kept. False when the file may hold something and could
/// not be kept.
bool OneSQL::keepIfDamaged(const Files::Path& file) {
    const bool live = file == dbFile;
    if (SaveFile::isSound(live ? examineLiveFile() : examineBackup())) return true;
    const auto bytes = files_.read(file);
    return bytes && files_.write(live ? dbFileDamaged : dbFileBackupDamaged, *bytes);
}

bool OneSQL::replaceSave(const Files::Path& file, std::string_view bytes) {
    return keepIfDamaged(file) && SaveFile::replace(files_, file, bytes);
}

void OneSQL::onRestorePressed() {
    if (std::exchange(backFlg, true)) return;
    disp_err_pop(restoreBackup() ? StorageMessages::kRestored : StorageMessages::kRestoreFailed);
}

/// The next start finds no live file, and so begins a new game.
void OneSQL::onNewGamePressed() {
    if (std::exchange(backFlg, true)) return;
    _close();
    const bool ready = keepIfDamaged(dbFile) && SaveFile::remove(files_, dbFile);
    disp_err_pop(ready ? StorageMessages::kNewGameReady : StorageMessages::kNewGameFailed);
}

void OneSQL::backupEXE() {
    if (backUpupdFlg) refreshBackup();
}

bool OneSQL::refreshBackup() {
    // A connection of its own sees the file as it is on disk, not the pages that ours remember.
    if (!isWritable() || examineLiveFile() != Condition::HoldsSave) return false;
    if (!keepIfDamaged(dbFileBackup) || !SaveFile::copy(files_, dbFile, dbFileBackup)) return false;
    backUpupdFlg = false;
    return true;
}

// Moving the save between devices

std::optional<std::string> OneSQL::exportSave() {
    return refreshBackup() ? files_.read(dbFileBackup) : std::nullopt;
}

std::optional<std::string> OneSQL::stageImport(std::string_view bytes, std::string_view store,
                                               std::string_view savekey) {
    if (!isWritable()) return std::nullopt;
    backupEXE();
    if (SaveFile::replace(files_, dbFileTmp, bytes) && tempFileHolds(store, savekey))
        return files_.read(dbFileTmp);
    files_.remove(dbFileTmp);
    return std::nullopt;
}

bool OneSQL::tempFileHolds(std::string_view store, std::string_view savekey) const {
    try {
        SqlConnection temp(dbFileTmp, Mode::ReadWrite);
        const auto keyRow =
            "SELECT 1 FROM " + SaveFile::tableOf(store) + " WHERE key = 'savekey' AND value = :value";
        return SaveFile::examine(temp) == Condition::HoldsSave &&
               !temp.run(keyRow, {{":value", savekey}}).empty();
    } catch (const SqlError&) {
        return false;
    }
}

bool OneSQL::commitImport(std::string_view bytes) {
    files_.remove(dbFileTmp);
    if (!isWritable()) return false;
    _close();
    if (replaceSave(dbFile, bytes)) return true;
    _open();
    return false;
}

// Statements

SqlConnection::Rows OneSQL::execute_in(Connection& connection, const std::string& sql) {
    if (!isWritable()) return {};
    try {
        return connection->run(sql);
    } catch (const SqlError& error) {
        showStatementFailure(error);
        return {};
    }
}

bool OneSQL::flush(const std::function<void(SqlConnection&)>& write) {
    if (!isWritable()) return false;
    try {
        SqlTransaction transaction(*connIns);
        write(*connIns);
        transaction.commit();
    } catch (const SqlError& error) {
        showStatementFailure(error);
        return false;
    }
    backUpupdFlg = true;
    return true;
}

// The panel

/// Offers only what can work: the backup when it holds a save, a new game when no file does, and nothing
/// while a file cannot be read at all.
void OneSQL::showOpenFailure() {
    const int code = int(openErrFlg);
    if (!liveFileFailed()) return disp_err_pop(StorageMessages::masterUnreadable(code));
    _close();
    const auto backup = examineBackup();
    if (backup == Condition::HoldsSave) {
        std::optional<LocalTime> backupTime;
        if (const auto time = files_.modificationTime(dbFileBackup))
            backupTime = platform_.clock.localTime(*time);
        return disp_err_pop(
            StorageMessages::saveUnreadable(code, backupTime),
            {{StorageMessages::kRestoreButton, lifetime_.guard([this] { onRestorePressed(); })}});
    }
    if (backup != Condition::Unreadable && examineLiveFile() == Condition::Damaged) {
        return disp_err_pop(
            StorageMessages::saveAndBackupUnreadable(code),
            {{StorageMessages::kNewGameButton, lifetime_.guard([this] { onNewGamePressed(); })}});
    }
    disp_err_pop(StorageMessages::saveOutOfReach(code));
}

/// Only a full or failing disk gets the text about space; every other failure is named as it is.
void OneSQL::showStatementFailure(const SqlError& error) {
    disp_err_pop(error.isDiskFailure() ? StorageMessages::writeFailed(files_.freeSpace())
                                       : StorageMessages::statementFailed(error));
}

void OneSQL::disp_err_pop(const std::string& message, std::optional<StorageErrorView::Button> button) {
    openErrFlg = State::PanelShown;
    _close();
    errors_.show(message, std::move(button));
}

}  // namespace pellimo
