/*
 * Drives the save store through damaged, lost and outdated database files and checks what the next
 * start makes of them: a silent recovery, a button on the error panel, or a new game. The tests
 * lay out the live file and its backup through SaveBench, start a run, and then compare the mark
 * in the store, the panel and the bytes on disk. A run reaches from start() to quit(), so the
 * order of put, start, flush, backupEXE and quit is part of what a test describes.
 */
#include "save/DamagedFiles.h"
#include "save/SaveBench.h"
#include "save/SqlConnection.h"
#include "save/StorageMessages.h"

namespace pellimo {
namespace {

using testing::HasSubstr;

// State of the backup while the live file is damaged. UpToDate and Older hold the same sound bytes
// and differ only in their date relative to the live file; the two Empty states hold no bytes,
// again with either date.
enum class Backup { UpToDate, Older, Missing, Damaged, EmptyUpToDate, EmptyOlder };
enum class Ending { RecoversUnasked, RestoresByButton, NewGameByButton };

// Needs the damaged live file and the backup in place. It plays through the start, the button if
// one is due, and the restart, and leaves the bench stopped so that the caller can swap the files
// for the next case.
void expectEnding(SaveBench& bench, Ending ending) {
    const auto liveBefore = bench.read(bench.live);
    // Kept as an optional because the backup may be missing; bench.read would throw then, which
    // suits only the live file.
    const auto backupBefore = bench.host.files().read(bench.backup);
    // A copy kept in the previous case can have the same bytes and would satisfy the last check
    // even if this run kept nothing.
    remove(bench.damagedLive);
    bench.start();
    if (ending != Ending::RecoversUnasked) {
        EXPECT_THAT(bench.panel.message,
                    HasSubstr("エラーコード：1　\tセーブデータの読み込みに失敗しました。"));
        // Leaves only this function, before the missing button is dereferenced; the loop in the
        // caller goes on with its next case.
        ASSERT_TRUE(bench.panel.button);
        EXPECT_EQ(bench.panel.button->label,
                  ending == Ending::NewGameByButton ? "はじめから遊ぶ" : "バックアップデータを使う");
        // While the panel waits for an answer, neither the flush nor the backup refresh may write
        // what is played into the live file.
        bench.play("unsaved");
        bench.so().flush();
        bench.so().backupEXE();
        EXPECT_TRUE(bench.read(bench.live) == liveBefore) << "touched before the player chose";

        bench.panel.press();
        EXPECT_FALSE(bench.panel.button);
        EXPECT_EQ(bench.panel.message, ending == Ending::NewGameByButton ? StorageMessages::kNewGameReady
                                                                         : StorageMessages::kRestored);
        // Also clears the recorded panel, so the empty message expected below belongs to this run
        // and not to the one in which the button was pressed.
        bench.start();
    }
    // The mark is never "unsaved": what was played while the panel was open is dropped with that
    // run.
    EXPECT_EQ(bench.mark(), ending == Ending::NewGameByButton ? "none" : "old");
    EXPECT_EQ(bench.panel.message, "");
    // A missing backup is made anew; any other stays as it was until the first refresh.
    EXPECT_TRUE(!backupBefore || bench.host.files().read(bench.backup) == backupBefore);
    EXPECT_TRUE(bench.host.files().read(bench.damagedLive) == liveBefore) << "the damaged file is not kept";
    bench.quit();
}

TEST(Recovery, EachDamagedLiveFileEndsInRecoveryOrThePanelAndIsKept) {
    // Only the date separates the first two rows. A backup as old as the live file is taken
    // without asking; one that is older may lack progress, so the player decides. Without a usable
    // save in the backup only a new game is left, whatever the dates say.
    const std::pair<Backup, Ending> kTable[] = {
        {Backup::UpToDate, Ending::RecoversUnasked},      {Backup::Older, Ending::RestoresByButton},
        {Backup::Missing, Ending::NewGameByButton},       {Backup::Damaged, Ending::NewGameByButton},
        {Backup::EmptyUpToDate, Ending::NewGameByButton}, {Backup::EmptyOlder, Ending::NewGameByButton},
    };
    SaveBench bench;
    const auto save = bench.leaveSave("old");
    for (const auto& [damage, bytes] : damagedCopiesOf(save)) {
        for (const auto& [backup, ending] : kTable) {
            SCOPED_TRACE(damage + ", backup " + std::to_string(int(backup)));
            bench.put(bench.live, bytes);
            const bool empty = backup == Backup::EmptyUpToDate || backup == Backup::EmptyOlder;
            bench.put(bench.backup, backup == Backup::Damaged ? save.substr(0, save.size() / 2)
                                    : empty                   ? ""
                                                              : save);
            // Comes after both writes, since each gives its file a new date. It reads the date of
            // the backup, so a backup that is to be missing is removed only afterwards.
            bench.setLiveFileAge(backup == Backup::Older || backup == Backup::EmptyOlder ? 1 : 0);
            if (backup == Backup::Missing) remove(bench.backup);
            expectEnding(bench, ending);
        }
    }
}

TEST(Recovery, ALostLiveFileComesBackFromTheBackupOrStartsANewGameThatKeepsADamagedBackup) {
    SaveBench bench;
    const auto save = bench.leaveSave("old");
    // No file, a file without bytes, and a database whose table has no rows. All three count as
    // lost rather than damaged, so the start recovers or begins anew without showing the panel.
    const std::optional<std::string> kLost[] = {std::nullopt, "", altered(save, "DELETE FROM etc_data_nupo")};
    std::vector<std::pair<std::optional<std::string>, std::string>> backups = {{save, "old"},
                                                                               {std::nullopt, "none"}};
    for (const auto& [damage, bytes] : damagedCopiesOf(save)) backups.emplace_back(bytes, "none");
    for (const auto& live : kLost) {
        for (const auto& [backup, mark] : backups) {
            bench.quit();
            // A copy left by an earlier case would fail the check below when this backup is sound
            // or missing.
            remove(bench.damagedBackup);
            backup ? bench.put(bench.backup, *backup) : void(remove(bench.backup));
            live ? bench.put(bench.live, *live) : void(remove(bench.live));
            bench.start();
            EXPECT_EQ(bench.mark(), mark);
            EXPECT_EQ(bench.panel.message, "");

            bench.play("new");
            bench.so().flush();
            bench.so().backupEXE();
            EXPECT_TRUE(bench.read(bench.backup) == bench.read(bench.live));
            // A backup that is there but gave no save is a damaged one. Its exact bytes must then
            // be kept beside the new backup; in the other cases no such copy may appear.
            const bool damaged = backup && mark == "none";
            EXPECT_TRUE(bench.host.files().read(bench.damagedBackup) == (damaged ? backup : std::nullopt));
        }
    }
}

TEST(Backup, IsMadeWhenMissingAndRefreshedOnlyAfterWritesUntilItSucceeds) {
    SaveBench bench;
    auto& files = bench.host.files();
    const auto save = bench.leaveSave("old");
    remove(bench.backup);
    auto& so = bench.start();
    EXPECT_TRUE(bench.read(bench.backup) == save);

    // Nothing has changed since the start, so neither call may write at all, not even the same
    // bytes again.
    const int writes = files.writeCount();
    so.flush();
    so.backupEXE();
    EXPECT_EQ(files.writeCount(), writes);

    bench.play("new");
    so.flush();
    // The failed refresh leaves the old backup whole and shows no message. No flush comes before
    // the second backupEXE, so the store has to remember that a copy is still due.
    files.failWrite(1);
    so.backupEXE();
    EXPECT_TRUE(bench.read(bench.backup) == save);
    EXPECT_EQ(bench.panel.message, "");
    so.backupEXE();
    EXPECT_TRUE(bench.read(bench.backup) == bench.read(bench.live));
}

TEST(Backup, IsNotOverwrittenByAFileThatWasDamagedDuringPlay) {
    SaveBench bench;
    const auto save = bench.leaveSave("old");
    auto spoilt = damagedCopiesOf(save);
    spoilt.push_back({"emptied", ""});
    for (const auto& [damage, bytes] : spoilt) {
        bench.put(bench.live, save);
        // The flushed value makes a refresh due. Without it backupEXE would have nothing to copy,
        // and the backup would stay intact for the wrong reason.
        bench.start().data["op"] = 1;
        bench.so().flush();
        bench.put(bench.live, bytes);
        bench.so().backupEXE();
        bench.quit();
        EXPECT_TRUE(bench.read(bench.backup) == save) << damage;
    }
}

/// SQLite would read a log that is left beside a file into that file, even into a new one.
TEST(Backup, ThatKeptAWriteAheadLogIsReplacedWithoutItsLog) {
    SaveBench bench;
    const auto save = bench.leaveSave("old");
    // SQLite finds the log and its index by these endings on the name of the database file.
    const Files::Path log = bench.backup.string() + "-wal", index = bench.backup.string() + "-shm";
    std::string files[3];
    {
        // As a crash leaves it: the last writes are still in the log.
        SqlConnection other(bench.backup, SqlConnection::Mode::ReadWrite);
        other.run("PRAGMA journal_mode = WAL");
        // Without automatic checkpoints the update stays in the log instead of being moved into
        // the database file.
        other.run("PRAGMA wal_autocheckpoint = 0");
        other.run("UPDATE etc_data_nupo SET value = replace(value, 'old', 'log')");
        // Read while the connection is open, because SQLite normally moves the log into the
        // database and deletes it when the last connection closes.
        files[0] = bench.read(bench.backup), files[1] = bench.read(log), files[2] = bench.read(index);
    }
    bench.put(bench.backup, files[0]);
    bench.put(log, files[1]);
    bench.put(index, files[2]);

    bench.start();
    bench.play("new");
    bench.so().flush();
    bench.so().backupEXE();
    bench.quit();
    EXPECT_FALSE(exists(log));
    EXPECT_FALSE(exists(index));
    EXPECT_TRUE(bench.read(bench.backup) == bench.read(bench.live));
    // With the live file gone, the start has to restore from the backup, which shows what SQLite
    // really reads from the refreshed file.
    remove(bench.live);
    bench.start();
    EXPECT_EQ(bench.mark(), "new");
}

// One byte below 50,000,000 brings the message, and even a flush creates no file; exactly
// 50,000,000 is enough.
TEST(Opening, NeedsFiftyMillionFreeBytes) {
    SaveBench bench;
    bench.host.files().fakeFreeSpace(49'999'999);
    bench.start().data["op"] = 1;
    bench.so().flush();
    EXPECT_EQ(bench.panel.message,
              "空き容量が不足しています。<br>50MB 以上の空き容量が必要です<br>残容量：49,999,999 byte");
    EXPECT_FALSE(exists(bench.live));

    bench.host.files().fakeFreeSpace(50'000'000);
    bench.start();
    EXPECT_EQ(bench.panel.message, "");
}

TEST(Opening, NeedsASoundMasterFile) {
    // Declared before the bench, so the folder outlives it. The master file can thus be added
    // between two runs of one bench.
    const TemporaryFolder install;
    SaveBench bench({.installFolder = install.path()});
    bench.start();
    EXPECT_EQ(bench.panel.message, "マスターデータが存在しません");

    bench.put(install.path() / "nupoDB_Master.db", std::string(4096, 'x'));
    bench.start();
    EXPECT_THAT(bench.panel.message, HasSubstr("エラーコード：3　マスターデータの読み込みに失敗しました。"));
    EXPECT_FALSE(bench.panel.button);
}

}  // namespace
}  // namespace pellimo
