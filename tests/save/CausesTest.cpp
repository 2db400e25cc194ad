/*
 * Spoils a save in several ways and checks what the storage error panel then tells the player.
 * Each case runs in a forked child without root's rights, since root may write files whatever
 * their mode, and comes back to the test as one string through a pipe. Inside the child a bench
 * leaves a save, starts the game, plays and flushes; the cause strikes before or after the start.
 * An expectation that failed in the child would be lost with it, so the checks stand in the
 * parent.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "save/SaveBench.h"
#include "save/SqlConnection.h"

namespace pellimo {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Runs `act` in a child process, as a user whom the files' permissions bind even when the tests run as
/// root, and returns what it returned.
std::string asPlayer(const std::function<std::string()>& act) {
    constexpr uid_t kNobody = 65534;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // The group goes first: once the user is no longer root, setgid would be refused.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) std::_Exit(2);
        std::string result;
        try {
            result = act();
        } catch (const std::exception& error) {
            // A throw becomes the answer, so that the parent's comparison fails and shows its
            // text.
            result = std::string("exception: ") + error.what();
        }
        const bool written = write(pipeEnds[1], result.data(), result.size()) == ssize_t(result.size());
        // _Exit skips the exit handlers and buffers inherited from the test runner; a short write
        // ends as status 3.
        std::_Exit(written ? 0 : 3);
    }
    // With this end still open, the read loop below would never see the end of the data.
    close(pipeEnds[1]);
    std::string result;
    char buffer[4096];
    for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, count);
    close(pipeEnds[0]);
    int status = -1;
    // Waits only after reading everything, as a child blocked on a full pipe would never exit.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    return result;
}

/// Holds the live file's lock from another connection until it is told to let go, or for a while.
class LockElsewhere {
public:
    LockElsewhere(const Files::Path& file, std::optional<std::chrono::milliseconds> duration) {
        std::promise<void> locked;
        holder_ = std::thread([&, file, duration, letGo = letGo_.get_future()] {
            SqlConnection other(file, SqlConnection::Mode::ReadWrite);
            other.run("BEGIN EXCLUSIVE");
            locked.set_value();
            duration ? std::this_thread::sleep_for(*duration) : letGo.wait();
            other.run("COMMIT");
        });
        // Returns only once the lock is held, so that what the caller does next meets it.
        locked.get_future().wait();
    }
    ~LockElsewhere() {
        // With a duration nobody waits for this, and join sits out what is left of the sleep.
        letGo_.set_value();
        holder_.join();
    }

private:
    std::promise<void> letGo_;
    std::thread holder_;
};

std::string sqlError(int code) {
    return "SQLエラー<br>-------------------<br><br>" + std::to_string(code) + "<br>";
}

TEST(FailedWrite, IsShownWithItsOwnCauseAndABusyFileIsWaitedFor) {
    struct Cause {
        const char* name;
        /// Before the game starts, or while it runs.
        bool beforeStart;
        /// Spoils the files; what it returns is undone after the flush.
        std::function<std::shared_ptr<void>(SaveBench&)> spoil;
        std::string shown;
    };
    const auto folderOf = [](SaveBench& bench) { return bench.live.parent_path(); };
    const Cause kCauses[] = {
        {"a read-only file", true,
         [](SaveBench& bench) {
             chmod(bench.live.c_str(), 0444);
             return nullptr;
         },
         sqlError(8) + "attempt to write a readonly database"},
        {"a read-only folder", true,
         [&](SaveBench& bench) {
             chmod(folderOf(bench).c_str(), 0555);
             // A shared_ptr calls its deleter even for a null pointer, so dropping this one gives
             // the folder its mode back.
             return std::shared_ptr<void>(nullptr,
                                          [folder = folderOf(bench)](void*) { chmod(folder.c_str(), 0700); });
         },
         sqlError(8) + "attempt to write a readonly database"},
        {"a lock held elsewhere", false,
         [](SaveBench& bench) { return std::make_shared<LockElsewhere>(bench.live, std::nullopt); },
         sqlError(5) + "database is locked"},
        {"a lock held for a moment", false,
         [](SaveBench& bench) {
             return std::make_shared<LockElsewhere>(bench.live, std::chrono::milliseconds(300));
         },
         ""},
        {"a constraint made during play", false,
         [](SaveBench& bench) {
             SqlConnection other(bench.live, SqlConnection::Mode::ReadWrite);
             // Rows that pass the new check are copied and the table takes the old name, so the
             // running game meets the constraint at its next write.
             for (const char* sql : {"CREATE TABLE made (key TEXT NOT NULL PRIMARY KEY ASC, value TEXT, type "
                                     "TEXT CHECK (type = 'P'))",
                                     "INSERT OR IGNORE INTO made SELECT * FROM etc_data_nupo",
                                     "DROP TABLE etc_data_nupo", "ALTER TABLE made RENAME TO etc_data_nupo"})
                 other.run(sql);
             return nullptr;
         },
         sqlError(19) + "CHECK constraint failed: type = 'P'"},
    };
    for (const auto& [name, beforeStart, spoil, shown] : kCauses) {
        const auto message = asPlayer([&] {
            SaveBench bench;
            bench.leaveSave("old");
            // Declared after the bench and so destroyed before it, also when a step throws.
            std::shared_ptr<void> undo;
            if (beforeStart) undo = spoil(bench);
            bench.start();
            if (!beforeStart) undo = spoil(bench);
            bench.play("new");
            bench.so().flush();
            undo.reset();
            // A silent panel alone does not prove that the write arrived, so a second start must
            // read back "new".
            if (!bench.panel.message.empty()) return bench.panel.message;
            bench.start();
            return bench.mark();
        });
        if (shown.empty()) {
            EXPECT_EQ(message, "new") << name;
        } else {
            EXPECT_EQ(message, shown) << name;
        }
    }
}

TEST(Opening, OffersNoRestoreFromAFolderThatCannotBeRead) {
    const auto message = asPlayer([] {
        SaveBench bench;
        bench.leaveSave("old");
        const auto folder = bench.live.parent_path();
        // With mode 0 no file in the folder can even be looked up, so the game cannot tell whether
        // a backup is there.
        chmod(folder.c_str(), 0);
        bench.start();
        bench.quit();
        chmod(folder.c_str(), 0700);
        // The label is joined on after the word "button", so that the parent can check that none
        // was offered.
        return bench.panel.message + (bench.panel.button ? "\nbutton " + bench.panel.button->label : "");
    });
    EXPECT_THAT(message, HasSubstr("エラーコード：1　\tセーブデータの読み込みに失敗しました。"));
    EXPECT_THAT(message, Not(HasSubstr("手順その3")));
    EXPECT_THAT(message, Not(HasSubstr("button")));
}

}  // namespace
}  // namespace pellimo
