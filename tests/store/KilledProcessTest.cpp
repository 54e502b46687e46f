// A killed process leaves behind what it had committed last. So a copy of the save folder is taken
// before every commit of a shopping trip, also one in the middle of a frame, and the game is started
// again on each of them.
#include <sqlite3.h>

#include <set>

#include "StoreGame.h"

namespace gorvel {
namespace {

namespace fs = std::filesystem;

void copySave(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.is_regular_file()) fs::copy(entry.path(), to);
    }
}

// Sees the commits of the databases that this thread opens while it lives.
class CommitWatch {
public:
    explicit CommitWatch(std::function<void()> beforeCommit) : beforeCommit_(std::move(beforeCommit)) {
        current = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&attach));
    }
    ~CommitWatch() {
        sqlite3_reset_auto_extension();
        current = nullptr;
    }

private:
    static int attach(sqlite3* database, char**, const sqlite3_api_routines*) {
        sqlite3_commit_hook(database, &report, nullptr);
        return SQLITE_OK;
    }
    static int report(void*) {
        if (current) current->beforeCommit_();
        return 0;
    }

    static inline thread_local CommitWatch* current = nullptr;
    std::function<void()> beforeCommit_;
};

class RevivedGame : public StoreGame {
public:
    void restartOn(const fs::path& save) {
        sandbox.reset();
        stopEngine();
        for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry.path());
        copySave(save, folder.path());
        startEngine();
        sandbox = std::make_unique<Sandbox>(folder.path(), true);
    }
};

TEST(KilledProcess, LeavesARewardPaidOnceAndEveryPurchaseWhole) {
    RevivedGame game;
    saved().set(keys::goldCoconuts, 100);
    game.setLives(1);
    // The sixth day's reward is next: 18 gold and a diamond.
    saved().set(keys::rewardDueYear, 2026);
    saved().set(keys::rewardDueMonth, 3);
    saved().set(keys::rewardDueDay, 10);
    saved().set(keys::dailyCount, 6);
    saved().set(keys::rewardCollected, true);

    struct Remains {
        fs::path save;
        bool packWasPaid;
    };
    const TempDir copies;
    std::vector<Remains> deaths;
    bool packWasPaid = false;
    const auto die = [&] {
        deaths.push_back({copies / std::to_string(deaths.size()), packWasPaid});
        copySave(game.folder.path(), deaths.back().save);
    };
    {
        const CommitWatch watch(die);
        game.restart();
        game.launchInto("Daily Rewards");
        game.tap(pictures::collect);
        game.openTab("Powerups");
        game.tap(pictures::buy);
        game.openTab("Energy");
        game.tap(pictures::buy);
        game.openTab("Coconut");
        game.tapText("$0.99");
        game.run(0.5s);
        ASSERT_TRUE(game.showsText("Buy"));
        game.press(screenCentre(*game.findText("Buy")));
        game.lift();
        packWasPaid = true;
        game.run(0.5s);
        die();
    }

    std::set<int> endings;
    for (const Remains& remains : deaths) {
        SCOPED_TRACE(remains.save.filename());
        game.restartOn(remains.save);
        game.launchInto("Daily Rewards");
        game.tap(pictures::tree);

        const int powerUpsBought = saved().get(keys::healPowerUps) - 3;
        const int restoresBought = saved().get(keys::remainingLives) == 5 ? 1 : 0;
        EXPECT_EQ(game.gold(),
                  100 + 18 - 10 * powerUpsBought - 10 * restoresBought + (remains.packWasPaid ? 20 : 0));
        EXPECT_EQ(game.diamonds(), 4);
        endings.insert(game.gold());
    }
    // There were deaths before and after each trade.
    EXPECT_THAT(endings, testing::ElementsAre(98, 108, 118));
    EXPECT_EQ(game.gold(), 118);
}

}  // namespace
}  // namespace gorvel
