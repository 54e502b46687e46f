// What an item in a bin, and a tapped pest, do to the score, the health, the clock and the statistics.
#include "MatchFixture.h"

namespace gorvel {
namespace {

using enum GameMode;
using testing::ElementsAre;
using testing::IsEmpty;

// Puts single items through a match under known conditions and compares the exact numbers that
// come out. A test usually starts a mode, waits for an item to land, sets the reserve and lets
// deliver() finish the ride in one step. The reserve is bin health or the timer mode's clock, so
// one table can mix the modes. awaitTick() has to come before the clock is set, or a tick could
// shift the result.
class Scoring : public MatchFixture {
protected:
    // The bins' health, or the timer mode's clock.
    static void setReserve(float reserve) {
        if (hub().gameMode == timer) {
            match().timeLeft = static_cast<int>(reserve);
        } else {
            setAllHealth(reserve);
        }
    }
    static float reserveOf(const GVBinSprite& bin) {
        return hub().gameMode == timer ? static_cast<float>(match().timeLeft) : bin.health();
    }

    // Leaves most of a second before the clock moves again.
    void awaitTick() {
        if (hub().gameMode == timer)
            await([before = match().timeLeft] { return match().timeLeft != before; });
    }

    // Draws monsters until the wanted kind lands. Clearing the belts in between keeps the unwanted
    // ones from reaching a bin and changing the result.
    GVItemSprite& monsterOfKind(int kind) {
        GVItemSprite* item = &nextItem(monster);
        while (item->monsterKind != kind) {
            match().clearBelts();
            item = &nextItem(monster);
        }
        return *item;
    }

    void sortOne(std::string_view name = "Comb") {
        GVItemSprite& item = nextItem();
        item.displayName = name;
        makeRight(item);
        deliver(item);
    }
};

// A single item is worth 100 points, a stacked one 150 apiece, so three make 450. Health depends
// on the level too: a right item gives 8 at index 2 but 6.5 at index 3, hence 40 + 3 * 6.5 = 59.5.
TEST_F(Scoring, AnItemCountsByModeBandAndStack) {
    struct Case {
        GameMode mode;
        int level;
        bool isRight;
        int stack;
        float before, after;
        int points;
    };
    for (const Case& c : std::initializer_list<Case>{
             {level, 2, true, 1, 40, 48, 100},
             {level, 3, true, 3, 40, 59.5, 450},
             {level, 15, false, 1, 40, 33.5, -100},
             {level, 16, false, 2, 40, 29, -300},
             {level, 10, true, 1, 100, 100, 100},
             {level, 9, false, 1, 100, 94.5, -100},
             {endless, 0, true, 2, 40, 45, 300},
             {endless, 0, false, 1, 10, 1.5, -100},
             {endless, 0, false, 2, 9.5, 4.5, -300},
             {timer, 0, true, 3, 40, 46, 450},
             {timer, 0, true, 1, 99, 100, 100},
             {timer, 0, false, 4, 40, 16, -600},
         }) {
        SCOPED_TRACE(fmt::format("from {} to {}", c.before, c.after));
        start(c.mode, c.level);
        GVItemSprite& item = nextItem();
        awaitTick();
        setReserve(c.before);
        // setReserve() gives all bins the same health, so at 100 the level could be won on
        // delivery. Another bin at 50 prevents that.
        if (c.mode == level) setHealth(*match().bins[(item.beltIndex + 1) % 3], 50);
        match().score = 500;
        item.multiplier = c.stack;
        c.isRight ? makeRight(item) : makeWrong(item);
        deliver(item);

        const GVBinSprite& bin = binUnder(item);
        EXPECT_EQ(reserveOf(bin), c.after);
        // The score stops at zero, but lostPoints keeps the whole loss: four wrong items take 600
        // from 500, which shows 0 with 600 lost.
        EXPECT_TRUE(game.showsText(std::to_string(std::max(500 + c.points, 0))));
        EXPECT_EQ(match().lostPoints, std::max(-c.points, 0));
        EXPECT_EQ(bin.isFull, c.mode != timer && c.after == 100);
        EXPECT_EQ(bin.warningActive, c.after <= 10);
        EXPECT_EQ(saved().get(binKeys(bin.binType).rightItems), c.isRight ? c.stack : 0);
        EXPECT_EQ(saved().get(binKeys(bin.binType).wrongItems), c.isRight ? 0 : c.stack);
    }
}

// Sorting still gives or takes 100, and the monster costs a further 100, 150 or 250 by kind: kind
// 3 in the right bin makes 100 - 250 = -150. A full bin is spared, so kind 1 leaves it at 100 and
// earns the plain 100.
TEST_F(Scoring, AMonsterInABinCostsByItsKind) {
    struct Case {
        GameMode mode;
        int kind;
        bool isRight;
        float before, after;
        int points;
    };
    for (const Case& c : std::initializer_list<Case>{{endless, 1, true, 40, 32.5, 0},
                                                     {endless, 2, false, 40, 30, -250},
                                                     {endless, 3, true, 40, 27.5, -150},
                                                     {endless, 1, true, 100, 100, 100},
                                                     {timer, 1, false, 40, 30, -200},
                                                     {timer, 2, true, 40, 25, -50},
                                                     {timer, 3, false, 40, 20, -350}}) {
        SCOPED_TRACE(fmt::format("from {} to {}", c.before, c.after));
        start(c.mode);
        GVItemSprite& item = monsterOfKind(c.kind);
        awaitTick();
        setReserve(c.before);
        match().score = 500;
        c.isRight ? makeRight(item) : makeWrong(item);
        deliver(item);
        EXPECT_EQ(reserveOf(binUnder(item)), c.after);
        EXPECT_EQ(match().score, 500 + c.points);
        // Only the 100 for the wrong bin counts as lost, not the monster's own cost.
        EXPECT_EQ(match().lostPoints, c.isRight ? 0 : 100);
    }
}

TEST_F(Scoring, AMonsterThatEmptiesItsOwnBinLosesTheMatch) {
    start(level);
    GVItemSprite& item = nextItem(monster);
    makeRight(item);
    setHealth(binUnder(item), 7);
    deliver(item);
    EXPECT_TRUE(offersRevive());
    EXPECT_THAT(analyticsEvents(game), testing::Contains(AnalyticsEvent{"Gameplay", "Losing scenarios",
                                                                        std::string(nameOf(item.category))}));
}

TEST_F(Scoring, AWrongItemCanEndTheClock) {
    start(timer);
    GVItemSprite& item = nextItem();
    awaitTick();
    match().timeLeft = 4;
    deliver(item);
    ASSERT_TRUE(offersRevive());
    EXPECT_EQ(match().timeLeft, 0);
    revive();
    EXPECT_EQ(match().timeLeft, 10);
}

TEST_F(Scoring, APestTakesTwoTapsAndMayLiftTheClockAboveFull) {
    start(timer);
    // The monsters of one match score 200, 300 and 500 in the order they land, so these rows share
    // one start() and keep their order.
    for (const auto& [kind, points] :
         {std::pair{monster, 200}, {monster, 300}, {monster, 500}, {bomb, 500}}) {
        match().clearBelts();
        GVItemSprite& pest = nextItem(kind);
        awaitTick();
        match().score = 0;
        match().timeLeft = 99;
        game.tap(pest.position());
        EXPECT_TRUE(isOnBelt(pest));
        game.tap(pest.position());
        EXPECT_FALSE(isOnBelt(pest));
        EXPECT_EQ(match().score, points);
        // The five seconds are not capped at 100, unlike those for a sorted item.
        EXPECT_EQ(match().timeLeft, 104);
    }
}

// Monsters go to 500, 501 and 502, bombs to 498, 499 and 500. The endless match reports nothing,
// though its bomb is needed to reach 500 in the last one. Achievement 8 must not be reported again
// there.
TEST_F(Scoring, PestsCountInEveryModeButOnlyALevelReportsThemOnce) {
    saved().set(keys::totalMonstersKilled, 499);
    saved().set(keys::totalBombsDefused, 497);
    const auto tapBoth = [this](GameMode mode) {
        start(mode);
        for (const Kind kind : {monster, bomb}) tapTwice(nextItem(kind));
        return reportedAchievements(game);
    };
    EXPECT_THAT(tapBoth(endless), IsEmpty());
    EXPECT_THAT(tapBoth(level), ElementsAre(8));
    EXPECT_THAT(tapBoth(level), ElementsAre(8, 9));
}

TEST_F(Scoring, SortedItemsEarnAchievementsInTheirOwnPlaces) {
    saved().set(keys::totalItemsDisposed, 9'993);
    saved().set(keys::totalGameCoinsDisposed, 48);
    saved().set(keys::totalTurkeysDisposed, 199);
    start(level, 20);
    sortOne("TurKey");
    sortOne("GameCoin");
    EXPECT_THAT(reportedAchievements(game), IsEmpty());
    sortOne("GameCoin");
    sortOne("GameCoin");
    EXPECT_THAT(reportedAchievements(game), ElementsAre(3));
    // Three coins were sorted from 48, but the total stops at 50.
    EXPECT_EQ(saved().get(keys::totalGameCoinsDisposed), 50);

    start(level, 69);
    // The turkey at level 20 left its total at 199, so this one is the 200th and brings 4.
    sortOne("TurKey");
    sortOne();
    EXPECT_THAT(reportedAchievements(game), ElementsAre(3, 4));
    sortOne();
    sortOne();
    EXPECT_THAT(reportedAchievements(game), ElementsAre(3, 4, 7));
}

TEST_F(Scoring, HealthierBinsBringOnALevelsSpecialsAndEvents) {
    // start() would set all the kinds to running and hide the change from off to armed.
    startLevel(game, 0);
    slowTheBelts();
    for (const auto& [kind, mark] : {std::pair{bubble, 59},
                                     {monster, 79},
                                     {wall, 99},
                                     {bomb, 109},
                                     {swap, 119},
                                     {morph, 149},
                                     {rotation, 199}}) {
        for (const int sum : {mark, mark + 1}) {
            GVItemSprite& item = nextItem();
            // Makes the three healths add up to sum after delivery. For 59, all bins get 19, the
            // item's bin changes by 2 - 8 = -6, and the right item gives 8 back: 19 + 19 + 21 =
            // 59.
            setAllHealth(static_cast<float>(sum / 3));
            binUnder(item).changeHealth(static_cast<float>(sum % 3 - 8));
            makeRight(item);
            deliver(item);
            EXPECT_EQ((match().*kind).state, sum > mark ? SpecialSwitch::armed : SpecialSwitch::off) << sum;
            EXPECT_FALSE(item.isSpecial()) << "the first level allows none";
        }
    }

    startLevel(game, 3);
    // Three times 30 plus 6.5 for the item is 96.5, past the marks for bubbles and monsters but
    // short of the walls' 99.
    setAllHealth(30);
    sortOne();
    awaitAppearance();
    game.run(0.6s);
    EXPECT_TRUE(itemThat(&GVItemSprite::isMonster));
    EXPECT_TRUE(nextItem().isBubble);
}

TEST_F(Scoring, AHealFillsBinsButWinsOnlyALevelAndSparesAFullClock) {
    start(endless);
    setAllHealth(95);
    usePowerUp(game, PowerUp::heal);
    EXPECT_TRUE(match().bins[0]->isFull);
    EXPECT_TRUE(match().isPlaying());

    start(timer);
    game.tap(powerUpLayer().powerUpButton);
    // At 86 the heal is refused and not spent, while 85 gains ten. The second 50 stays as it is
    // because the stock has run out by then.
    for (const auto& [before, after] : {std::pair{86, 86}, {85, 95}, {50, 60}, {50, 50}}) {
        awaitTick();
        match().timeLeft = before;
        usePowerUp(game, PowerUp::heal);
        EXPECT_EQ(match().timeLeft, after);
    }
    EXPECT_EQ(saved().get(keys::healPowerUps), 0);
    EXPECT_EQ(std::ranges::count(analyticsEvents(game), AnalyticsEvent{"Gameplay ", "PowerupUsed", "Heal"}),
              3);
}

}  // namespace
}  // namespace gorvel
