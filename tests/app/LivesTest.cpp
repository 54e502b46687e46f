/*
 * Checks how spent lives come back with time and how the wallet keeps its counts in range. The
 * tests set saved values or move the game's clock, then ask the hub for its countdown text, and
 * that same call credits the lives that are due. A reload takes 900 seconds, and reloads fill up
 * to five lives.
 */
#include <cmath>
#include <limits>

#include "Classes/app/GVDataManager.h"
#include "Classes/app/Wallet.h"
#include "driver/Game.h"

namespace gorvel {
namespace {

class Lives : public testing::Test {
protected:
    static int lives() { return saved().get(keys::remainingLives); }
    std::string tickAfter(double seconds) {
        game.world.time += seconds;
        return hub().getLifeLoadTime();
    }

    Game game;
};

TEST_F(Lives, ASpentLifeComesBackAfterFifteenMinutes) {
    hub().decreaseLife(1);
    EXPECT_EQ(tickAfter(600), "M:5 S:0");
    EXPECT_EQ(tickAfter(241), "S:59");
    // At exactly 900 s the countdown stands at zero and the life is still out; it is granted once
    // the time has passed, here by the next half second.
    EXPECT_EQ(tickAfter(59), "S:0");
    EXPECT_EQ(lives(), 4);

    EXPECT_EQ(tickAfter(0.5), "M:15 S:0");
    EXPECT_EQ(lives(), 5);
    EXPECT_EQ(tickAfter(1), " ");
}

TEST_F(Lives, OneTickGrantsAllThatCameDueMeanwhile) {
    // An overdue reload grants one life, plus one for each further 900 s. 2000 s give 1 + 2 = 3
    // lives and leave 200 s counted towards the next, so 700 s or 11:40 remain. 9e15 s would be
    // about 1e13 lives, more than an int holds, and must still end at five.
    const struct {
        int before;
        double overdue;
        int after;
        const char* text;
    } cases[] = {
        {2, 2000, 5, "M:11 S:40"}, {1, 2000, 4, "M:11 S:40"}, {0, 900, 2, "M:15 S:0"},
        {5, 10, 5, "M:14 S:50"},   {0, 9e15, 5, "M:15 S:0"},
    };
    for (const auto& [before, overdue, after, text] : cases) {
        SCOPED_TRACE(fmt::format("{} lives, {} s overdue", before, overdue));
        saved().set(keys::remainingLives, before);
        saved().set(keys::lifeReloadPending, true);
        saved().set(keys::nextLifeTime, game.world.time - overdue);
        EXPECT_EQ(tickAfter(0), text);
        EXPECT_EQ(lives(), after);
        EXPECT_EQ(saved().get(keys::lifeReloadPending), after < 5);
    }
}

TEST_F(Lives, AReloadDueFurtherOffThanAFullReloadTakesAFullReload) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // NaN compares false with everything, so a plain "more than 900" check would let it through.
    for (const double ahead : {901.0, 3600.0, 1e300, infinity, std::nan("")}) {
        SCOPED_TRACE(ahead);
        saved().set(keys::remainingLives, 3);
        saved().set(keys::lifeReloadPending, true);
        saved().set(keys::nextLifeTime, game.world.time + ahead);
        EXPECT_EQ(tickAfter(0), "M:15 S:0");
        EXPECT_EQ(tickAfter(901), "M:14 S:59");
        EXPECT_EQ(lives(), 4);
    }
}

TEST_F(Lives, ALifeSpentLongAfterAFinishedReloadTakesItsFullTime) {
    hub().decreaseLife(1);
    tickAfter(901);
    tickAfter(5000);
    hub().decreaseLife(1);
    // The old reload time is long past by now; were it reused, the life would come back at once.
    EXPECT_EQ(tickAfter(1), "M:14 S:59");
    EXPECT_EQ(lives(), 4);
}

TEST_F(Lives, APendingReloadKeepsItsTimeAcrossARestart) {
    hub().decreaseLife(1);
    game.world.time += 600;
    game.restart();
    hub().decreaseLife(1);
    // The second life joins the reload under way: 900 - 600 = 300 s remain.
    EXPECT_EQ(tickAfter(0), "M:5 S:0");
    EXPECT_EQ(lives(), 3);
}

TEST_F(Lives, AFreshStoreEndsItsFirstTickFull) {
    tickAfter(0);
    // The fallback of 0 shows that the five is really stored and is not a default.
    EXPECT_EQ(saved().get(keys::remainingLives, 0), 5);
    EXPECT_EQ(tickAfter(1), " ");
}

TEST_F(Lives, SpendingFromAnImpossibleCountLeavesNone) {
    // Plain subtraction would leave 6 from 7 and overflow from the smallest int.
    for (const int count : {0, 7, std::numeric_limits<int>::min()}) {
        saved().set(keys::remainingLives, count);
        hub().decreaseLife(1);
        EXPECT_EQ(lives(), 0);
        EXPECT_FALSE(saved().get(keys::lifeReloadPending));
    }
}

TEST(Wallet, NeitherOverflowsNorGoesBelowZero) {
    const Game game;
    EXPECT_FALSE(wallet::spend(keys::goldCoconuts, 4));
    EXPECT_TRUE(wallet::spend(keys::goldCoconuts, 3));
    EXPECT_EQ(wallet::count(keys::goldCoconuts), 0);

    // A negative count is taken as zero, so the sum is 20 and not 11.
    saved().set(keys::goldCoconuts, -9);
    wallet::add(keys::goldCoconuts, 20);
    EXPECT_EQ(wallet::count(keys::goldCoconuts), 20);
    wallet::add(keys::goldCoconuts, std::numeric_limits<int>::max());
    EXPECT_EQ(wallet::count(keys::goldCoconuts), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace gorvel
