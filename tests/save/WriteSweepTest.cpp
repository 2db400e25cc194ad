/*
 * Spoils the disk writes of several scenarios one at a time and checks that the next start still
 * finds a whole save. runOnce() rebuilds the data folder and acts out a scenario in which the nth
 * write fails or the process dies at it. expectWholeSave() then starts again without the fault and
 * looks first at the live file, then at the backup. The sweep raises n until a run has fewer than
 * n writes. Two further tests cover a failed flush and a leftover journal.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "save/FaultyDisk.h"
#include "save/SaveBench.h"

namespace pellimo {
namespace {

using testing::AnyOf;
using testing::AnyOfArray;
using testing::HasSubstr;

enum class Fault { FailOnce, FailFromThenOn, Die };

/// Something that writes. Before it, the data folder holds the save "old" and its backup.
struct Scenario {
    const char* name;
    /// Spoils the folder further, on a healthy disk.
    void (*prepare)(SaveBench&);
    /// Returns the mark that the game, by what it told the player, has promised the next start.
    std::string (*act)(SaveBench&);
    /// What the next start may find; without a fault, the last of these.
    std::vector<std::string> outcomes;
    // Set where a fault may leave the restore undone, so that the next start offers the button
    // again.
    bool mayOfferRestore = false;
};

// Silence on the panel counts as a promise that "new" is kept. Once a message has told the player
// of a failure, nothing is promised.
std::string playAndFlush(SaveBench& bench) {
    bench.start();
    bench.play("new");
    bench.so().flush();
    bench.so().backupEXE();
    return bench.panel.message.empty() ? "new" : "";
}

std::string startAndTakeAnyOffer(SaveBench& bench) {
    bench.start();
    if (bench.panel.button) bench.panel.press();
    return "";
}

// The flush makes the live file differ from its backup before the import. A failed import promises
// "old", since the player was told that nothing was taken over.
std::string importSave(SaveBench& bench) {
    bench.start().data["stale"] = 1;
    bench.so().flush();
    return bench.importSave() ? "new" : "old";
}

void loseLiveFile(SaveBench& bench) {
    remove(bench.live);
    bench.put(bench.live.string() + "-journal", "left over");
}

// A template because Scenario holds plain function pointers, which cannot carry the age with them.
// An age of 0 leads to the silent recovery, 60 to the button.
template <int secondsAfterBackup>
void damageLiveFile(SaveBench& bench) {
    bench.put(bench.live, std::string(5000, 'x'));
    bench.setLiveFileAge(secondsAfterBackup);
}

const Scenario kScenarios[] = {
    {"FirstLaunch",
     [](SaveBench& bench) { remove(bench.live), remove(bench.backup); },
     playAndFlush,
     {"none", "new"}},
    {"FlushAndBackupRefresh", [](SaveBench&) {}, playAndFlush, {"old", "new"}},
    {"RestoreOfLostFile", loseLiveFile, playAndFlush, {"old", "new"}},
    {"AutomaticRecovery", damageLiveFile<0>, playAndFlush, {"old", "new"}},
    {"RestoreButton", damageLiveFile<60>, startAndTakeAnyOffer, {"old"}, true},
    {"Import", [](SaveBench&) {}, importSave, {"old", "new"}},
};

/// Spoils the first write of a scenario, then the second, and so on until one run gets through unharmed.
class WriteSweep : public testing::TestWithParam<Scenario> {
protected:
    // Runs after the members are initialized, so oldSave_ is already taken. The "new" save that
    // this leaves on disk serves only as the download; runOnce clears the folder.
    WriteSweep() { bench_.offerDownload(bench_.leaveSave("new")); }

    /// False when the scenario has fewer than `nth` writes.
    bool runOnce(Fault fault, int nth) {
        // Journals and kept damaged files of the previous run could change the number of writes or
        // the outcome.
        for (const auto& file : std::filesystem::directory_iterator(bench_.live.parent_path())) remove(file);
        bench_.put(bench_.live, oldSave_);
        bench_.put(bench_.backup, oldSave_);
        GetParam().prepare(bench_);
        // With Fault::Die the scenario runs in a child process, whose promise is lost with it; the
        // empty text then means that none is checked.
        promised_.clear();
        return fault == Fault::Die ? actInChild(nth) : act(fault, nth);
    }

    void expectWholeSave(bool harmed) {
        bench_.start();
        // In scenarios without this flag the button is not pressed, and the message that comes
        // with it fails the check below.
        if (GetParam().mayOfferRestore && harmed && bench_.panel.button) {
            bench_.panel.press();
            bench_.start();
        }
        EXPECT_EQ(bench_.panel.message, "");
        EXPECT_THAT(bench_.mark(), AnyOfArray(GetParam().outcomes));
        if (!harmed) promised_ = GetParam().outcomes.back();
        EXPECT_TRUE(promised_.empty() || bench_.mark() == promised_) << "promised " << promised_;

        bench_.quit();
        // Forces the next start to use the backup. It must hold a whole save too, but may lag
        // behind what was promised.
        remove(bench_.live);
        bench_.start();
        EXPECT_THAT(bench_.mark(), AnyOfArray(GetParam().outcomes)) << "in the backup";
        bench_.quit();
    }

private:
    bool act(Fault fault, int nth) {
        int writes = 0;
        FaultyDisk disk(bench_.host.files());
        disk.mayWrite = [&] {
            // Ends the process at once, without destructors, much as a crash in the middle of the
            // work would.
            if (++writes == nth && fault == Fault::Die) std::_Exit(FaultyFiles::kDeathCode);
            // For nth = 3, writes 1 and 2 pass and 3 is refused; 4 and later pass again only with
            // FailOnce.
            return writes < nth || (writes > nth && fault == Fault::FailOnce);
        };
        promised_ = GetParam().act(bench_);
        // Still under the fault, so that writes made while closing are counted as well.
        bench_.quit();
        return writes >= nth;
    }

    bool actInChild(int nth) {
        // The child gets a copy of the bench but works on the same folder, so it can die at a
        // write while the parent lives on to inspect the files.
        const pid_t child = fork();
        if (child == 0) {
            act(Fault::Die, nth);
            // Skips the destructors, which would otherwise clean up what the parent still uses,
            // and keeps the child from running the remaining tests.
            std::_Exit(0);
        }
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_THAT(WEXITSTATUS(status), AnyOf(0, FaultyFiles::kDeathCode));
        // The death code means that the nth write was reached; 0 means that the scenario ended
        // with fewer writes.
        return WEXITSTATUS(status) == FaultyFiles::kDeathCode;
    }

    SaveBench bench_;
    const std::string oldSave_ = bench_.leaveSave("old");
    std::string promised_;
};

TEST_P(WriteSweep, NextStartHasTheOldSaveOrTheNewOne) {
    for (const Fault fault : {Fault::FailOnce, Fault::FailFromThenOn, Fault::Die}) {
        int nth = 0;
        for (bool harmed = true; harmed && !HasFailure();) {
            SCOPED_TRACE(testing::Message() << "fault " << int(fault) << " at write " << ++nth);
            harmed = runOnce(fault, nth);
            expectWholeSave(harmed);
        }
        // The count ends one above the number of writes: with five writes the sixth run is the
        // first unharmed one. Ending at 1 would mean that no write passed through the hook.
        EXPECT_GT(nth, 1) << "the faults reached no write";
        RecordProperty("writes", nth - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, WriteSweep, testing::ValuesIn(kScenarios),
                         [](const auto& info) { return info.param.name; });

TEST(FailedFlush, ShowsTheWriteFailureAndPlaysOnInMemory) {
    SaveBench bench;
    bench.leaveSave("old");
    FaultyDisk disk(bench.host.files());
    bench.start();
    bench.host.files().fakeFreeSpace(1'234'567);
    disk.mayWrite = [] { return false; };
    bench.play("new");
    bench.so().flush();
    EXPECT_THAT(bench.panel.message, HasSubstr("データの書き込みに失敗しました。"));
    EXPECT_THAT(bench.panel.message, HasSubstr("残容量：1,234,567 byte"));
    EXPECT_EQ(bench.mark(), "new");

    bench.host.files().fakeFreeSpace(std::nullopt);
    disk.mayWrite = [] { return true; };
    // The disk works again, yet after a failed flush this run writes no more, so the next start
    // finds "old".
    bench.so().flush();
    bench.start();
    EXPECT_EQ(bench.mark(), "old");
    bench.quit();
}

TEST(Restore, LeavesNoJournalToBePlayedIntoTheRestoredFile) {
    SaveBench bench;
    const Files::Path journal = bench.live.string() + "-journal";
    bench.leaveSave("old");
    std::string hotJournal;
    {
        FaultyDisk disk(bench.host.files());
        // Lets each write pass, but first copies the journal as it stands. Once the journal is
        // gone, value_or keeps the last copy seen.
        disk.mayWrite = [&] {
            hotJournal = bench.host.files().read(journal).value_or(hotJournal);
            return true;
        };
        bench.leaveSave("new");
    }
    ASSERT_FALSE(hotJournal.empty());
    remove(bench.live);
    // A rollback journal holds former pages. Played into the restored file, it would undo "new" at
    // least in part.
    bench.put(journal, hotJournal);

    bench.start();
    EXPECT_EQ(bench.mark(), "new");
}

}  // namespace
}  // namespace pellimo
