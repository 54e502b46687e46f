/*
 * Runs KeyValueStore on real files in a temporary folder. The fixture keeps one store open, reopen
 * stands for the next launch, and onDisk tells what has been committed so far. A value set outside
 * a frame is committed at once, while one set between beginFrame and endFrame waits for the end or
 * a flush. Further tests bring on a full disk, damaged files, links, open permissions and a killed
 * process, and check that neither the values nor the player's other files suffer.
 */
#include "engine/storage/KeyValueStore.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>

#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/ScopedUmask.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Key<bool> muted{"muted", true};
constexpr Key<int> coins{"coins", 3};
constexpr Key<float> volume{"volume", 1};
constexpr Key<double> due{"due"};
constexpr Key<std::string> token{"token", "none"};
// The number replaces %d, so stars(17) is the key "level17Stars", with 1 as its fallback.
constexpr KeyFamily<int> stars{"level%dStars", 1};

struct KeyValueStoreTest : testing::Test {
    void SetUp() override { reopen(); }

    // The old store must go first, since a folder that is still open is refused to a second one. A
    // failed ASSERT leaves just this method, so tests that cannot go on without a store wrap the
    // call in ASSERT_NO_FATAL_FAILURE.
    void reopen() {
        store.reset();
        auto opened = KeyValueStore::open(folder);
        ASSERT_TRUE(opened.store) << opened.error;
        store = std::move(opened.store);
    }

    // What the next launch would read if the process died now.
    int onDisk(const Key<int>& key) const {
        // The open store holds the folder, so a copy is opened instead. It takes the log along
        // with the database and leaves the originals as they are.
        const TempDir copy;
        fs::copy(folder, copy.path());
        return KeyValueStore::open(copy.path()).store->get(key);
    }

    // The order matters: folder is built from home, and store comes last so that it is destroyed
    // first, while the folder and the log capture still exist.
    LogCapture log;
    TempDir home;
    fs::path folder = home / "game";
    std::unique_ptr<KeyValueStore> store;
};

TEST_F(KeyValueStoreTest, KeepsEveryTypeExactlyAcrossLaunches) {
    // The length is given because the text holds a zero byte, which would otherwise end it. The
    // quote would break a statement pasted together from text, and \xff is not valid UTF-8.
    const std::string awkward("'); DROP TABLE saved;\0\xff", 23);
    store->set(muted, false);
    store->set(coins, -2147483647);
    store->set(volume, 0.1f);
    store->set(due, 1798291355.123456);
    store->set(token, awkward);
    store->set(stars(17), 3);
    reopen();

    EXPECT_FALSE(store->get(muted));
    EXPECT_EQ(store->get(coins), -2147483647);
    EXPECT_EQ(store->get(volume), 0.1f);
    EXPECT_EQ(store->get(due), 1798291355.123456);
    EXPECT_EQ(store->get(token), awkward);
    EXPECT_EQ(store->get(Key<int>{"level17Stars"}), 3);
    EXPECT_FALSE(store->replacedDamagedFile());
}

TEST_F(KeyValueStoreTest, FallsBackOnlyForWhatWasNeverWritten) {
    EXPECT_EQ(store->get(token), "none");
    EXPECT_EQ(store->get(stars(0)), 1);
    EXPECT_EQ(store->get(coins, 9), 9);

    // Writing the fallback still counts as writing: the next line gets the stored 3 and not the 9
    // it offers.
    store->set(coins, coins.fallback);
    EXPECT_EQ(store->get(coins, 9), 3);
    // A value stored as an int is not converted for a float key of the same name, which gets its
    // fallback.
    EXPECT_EQ(store->get(Key<float>{"coins", 0.5f}), 0.5f);
}

TEST_F(KeyValueStoreTest, CommitsAtTheEndOfAFrameOnAFlushAndOutsideFrames) {
    store->set(coins, 10);
    EXPECT_EQ(onDisk(coins), 10);

    store->beginFrame();
    store->set(coins, 11);
    EXPECT_EQ(store->get(coins), 11);
    EXPECT_EQ(onDisk(coins), 10);
    store->flush();
    EXPECT_EQ(onDisk(coins), 11);
    store->set(coins, 12);
    store->endFrame();
    EXPECT_EQ(onDisk(coins), 12);
}

TEST_F(KeyValueStoreTest, AFrameThatChangesNothingWritesNothing) {
    store->set(token, "abc");
    // The log grows with each commit, so equal bytes before and after show that setting the same
    // value again committed nothing.
    const std::string before = home.read("game/save.db-wal");
    store->beginFrame();
    store->set(token, "abc");
    store->endFrame();
    EXPECT_EQ(home.read("game/save.db-wal"), before);
}

TEST_F(KeyValueStoreTest, ReportsAFailedWriteOnceAndTriesAgain) {
    std::vector<bool> heard;
    // The listener hears true when writing starts to fail and false when it works again, not one
    // call per attempt.
    store->setFailureListener([&](bool failing) { heard.push_back(failing); });
    const auto runFrames = [this] {
        for (int frame = 0; frame < 200; ++frame) {
            store->beginFrame();
            store->endFrame();
        }
    };
    {
        const FullDisk full;
        store->set(coins, 50);
        runFrames();
        EXPECT_FALSE(store->flush());
    }
    // The frames and the flush all ran with the disk full, yet they make one log entry and one
    // call.
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(heard, ElementsAre(true));
    EXPECT_EQ(store->get(coins), 50);
    // The new value lives in memory alone: the copy on disk has no coins yet and answers with the
    // fallback, 3.
    EXPECT_EQ(onDisk(coins), 3);

    // Nothing is set again here. The 50 is still pending, and the frames alone bring it to the
    // disk.
    runFrames();
    EXPECT_EQ(onDisk(coins), 50);
    EXPECT_THAT(heard, ElementsAre(true, false));

    {
        const FullDisk fullAgain;
        store->set(coins, 51);
        EXPECT_THAT(heard, ElementsAre(true, false, true));
    }
    // Closing the store writes the pending 51 and calls the listener once more. This must happen
    // while heard exists, as the listener refers to it.
    store.reset();
    EXPECT_THAT(heard, ElementsAre(true, false, true, false));
}

TEST_F(KeyValueStoreTest, KeepsItsFilesFromOtherUsersWhateverTheUmask) {
    // With an umask of 0 the system takes no permission away, so whatever protection the files
    // have comes from the store.
    const ScopedUmask openToAll(0);
    constexpr fs::perms others = fs::perms::group_all | fs::perms::others_all;
    constexpr auto mine = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                          fs::perms::others_read | fs::perms::others_exec;
    // The one it makes, and the player's own, where a damaged save and its log were left open to all.
    const fs::path made = home / "made";
    const fs::path found = home / "found";
    fs::create_directory(found);
    fs::permissions(found, mine);
    const fs::perms notes = fs::status(home.write("found/notes.txt", "mine")).permissions();
    home.write("found/save.db", "no database");
    home.write("found/save.db-wal", "no log");

    for (const fs::path& place : {made, found}) {
        auto opened = KeyValueStore::open(place);
        ASSERT_TRUE(opened.store) << opened.error;
        EXPECT_EQ(opened.store->replacedDamagedFile(), place == found);
        opened.store->set(token, "secret");
        // The store is still open and has just written, so its log is checked along with the
        // database and the files it set aside.
        for (const auto& file : fs::directory_iterator(place)) {
            if (file.path().filename() != "notes.txt") {
                EXPECT_EQ(file.status().permissions() & others, fs::perms::none) << file;
            }
        }
    }
    EXPECT_TRUE(fs::exists(found / "save-damaged-1.db-wal"));
    // A folder the store makes is closed to others, but one that was there before keeps its
    // permissions.
    EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(found).permissions(), mine);
    EXPECT_EQ(fs::status(found / "notes.txt").permissions(), notes);
}

TEST_F(KeyValueStoreTest, RefusesAFolderThatIsTakenOrUnusable) {
    const auto second = KeyValueStore::open(folder);
    EXPECT_FALSE(second.store);
    EXPECT_THAT(second.error, HasSubstr("another copy"));

    const auto belowAFile = KeyValueStore::open(home.write("file", "") / "game");
    EXPECT_FALSE(belowAFile.store);
    EXPECT_THAT(belowAFile.error, HasSubstr("file/game"));

    // A mistyped name must not grow a tree of folders.
    const auto belowNothing = KeyValueStore::open(home / "missing" / "game");
    EXPECT_FALSE(belowNothing.store);
    EXPECT_THAT(belowNothing.error, HasSubstr("missing/game"));
    EXPECT_FALSE(fs::exists(home / "missing"));
}

// The file that a link leads to is not the game's: it keeps its permissions, and the folder is refused.
TEST_F(KeyValueStoreTest, RefusesASaveOrALogThatIsALink) {
    for (const char* linked : {"save.db", "save.db-wal"}) {
        const TempDir elsewhere;
        const fs::path file = elsewhere.write("file", "mine");
        constexpr auto readable =
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
        fs::permissions(file, readable);
        const fs::path place = home / fmt::format("linked-{}", linked);
        fs::create_directory(place);
        fs::create_symlink(file, place / linked);

        const auto opened = KeyValueStore::open(place);
        EXPECT_FALSE(opened.store);
        EXPECT_THAT(opened.error, HasSubstr(fmt::format("\"{}\" is a symbolic link", linked)));
        EXPECT_EQ(fs::status(file).permissions(), readable);
        EXPECT_EQ(elsewhere.read("file"), "mine");
        // The link is the one entry left, so the refusal came before any file was made beside it
        // or set aside.
        EXPECT_EQ(std::distance(fs::directory_iterator(place), {}), 1);
    }
}

TEST_F(KeyValueStoreTest, KeepsEachDamagedFileAsideUntouched) {
    // Enough keys to spread the database over several pages, so that cutting it or spoiling its
    // end hits real content.
    for (int level = 0; level < 200; ++level) store->set(stars(level), 2);
    store.reset();
    const std::string whole = home.read("game/save.db");
    const std::vector<std::string> damaged{
        "This is no database at all.",
        whole.substr(0, whole.size() / 2),
        whole.substr(0, whole.size() - 1024) + std::string(1024, 'x'),
    };

    for (const std::string& content : damaged) {
        // The store is closed before the file is replaced, so that it cannot write over the
        // damage.
        store.reset();
        home.write("game/save.db", content);
        ASSERT_NO_FATAL_FAILURE(reopen());
        EXPECT_TRUE(store->replacedDamagedFile());
        EXPECT_FALSE(store->contains(stars(0)));
        store->set(coins, 8);
        EXPECT_EQ(onDisk(coins), 8);
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(home.read(fmt::format("game/save-damaged-{}.db", i + 1)), damaged[i]);
    }

    // With its log, under names that are both free: the log of a file kept aside before stays.
    store.reset();
    // Three files were set aside above, so 4 would be next. Its database name is free but its log
    // name is taken, so the pair moves on to 5 together.
    home.write("game/save-damaged-4.db-wal", "an older log");
    home.write("game/save.db", "no database");
    home.write("game/save.db-wal", "no log");
    ASSERT_NO_FATAL_FAILURE(reopen());
    EXPECT_EQ(home.read("game/save-damaged-4.db-wal"), "an older log");
    EXPECT_EQ(home.read("game/save-damaged-5.db"), "no database");
    EXPECT_EQ(home.read("game/save-damaged-5.db-wal"), "no log");
}

constexpr int keysPerFrame = 150;  // Several pages' worth.

// Writes each frame's number under every key, and to the pipe once the frame has ended.
[[noreturn]] void playUntilKilled(const fs::path& folder, int pipe) {
    // This runs in a forked copy of the test program. Leaving by _exit skips the exit handlers and
    // static destructors, which belong to the parent.
    const auto store = KeyValueStore::open(folder).store;
    if (!store) _exit(1);
    // Counting goes on from the last committed frame, so numbers grow over the rounds. In a new
    // folder the fallback 1 makes the first frame 2.
    for (int frame = store->get(stars(0)) + 1;; ++frame) {
        store->beginFrame();
        for (int level = 0; level < keysPerFrame; ++level) store->set(stars(level), frame);
        store->endFrame();
        if (write(pipe, &frame, sizeof frame) < 0) _exit(1);
    }
}

TEST_F(KeyValueStoreTest, AProcessKilledAtAnyMomentLeavesWholeFrames) {
    for (int round = 0; round < 60; ++round) {
        // The parent must let go of the folder before the fork, or the child could not open it.
        store.reset();
        if (round < 20) fs::remove_all(folder);  // These kills also strike while the file is being made.
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) playUntilKilled(folder, ends[1]);
        // While the parent held a writing end, the pipe would never report its end, and the
        // reading loop after the kill would hang.
        close(ends[1]);
        const FileDescriptor reports(ends[0]);

        int lastEnded = 0;
        const auto readReport = [&] { return read(reports.get(), &lastEnded, sizeof lastEnded) > 0; };
        // Later rounds wait for one finished frame, so the kill falls among frames and not during
        // opening. The delay then runs from 0 to 19 * 170 = 3230 microseconds.
        if (round >= 20) readReport();
        usleep(round % 20 * 170);  // Spreads the kills over the course of a frame.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that gave up by itself would have exited normally, and the round would have
        // proved nothing.
        ASSERT_TRUE(WIFSIGNALED(status));
        while (readReport()) continue;

        ASSERT_NO_FATAL_FAILURE(reopen());
        ASSERT_FALSE(store->replacedDamagedFile());
        const int frame = store->get(stars(0));
        // The stored frame may be newer than the last report, as the kill can fall between
        // endFrame and the write to the pipe. It must never be older.
        ASSERT_GE(frame, lastEnded);
        // One differing key would mean a frame committed in part. If no frame was committed, all
        // the keys give the same fallback.
        for (int level = 0; level < keysPerFrame; ++level) ASSERT_EQ(store->get(stars(level)), frame);
    }
}

}  // namespace
}  // namespace engine
