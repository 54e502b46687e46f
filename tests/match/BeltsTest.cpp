// What comes onto the belts and when, and what a finger can do with it.
#include "MatchFixture.h"

namespace gorvel {
namespace {

using testing::ElementsAre;

// The three helpers that return items each start a new endless match. Whatever a test changes in
// the match has to come after that call, and a loop takes its items anew in every round.
class Belts : public MatchFixture {
protected:
    // Two items on the centre belt, the second of them above the first and of its category.
    std::pair<GVItemSprite&, GVItemSprite&> oneAboveAnother(Kind lowerKind = nullptr) {
        start(GameMode::endless);
        slowTheBelts();
        // The upper item is the one that comes first. Both are then moved to fixed heights, so the
        // order of arrival does not matter, and the slow belts keep them near there.
        GVItemSprite& upper = nextItem();
        GVItemSprite& lower = nextItem(lowerKind);
        upper.setPosition({0, screen().at(0, 0.6).y});
        lower.setPosition({0, screen().at(0, 0.35).y});
        for (GVItemSprite* item : {&lower, &upper}) {
            putOnBelt(*item, 1);
            // Both are made right for the bin of the same belt, which gives them the same
            // category.
            makeRight(*item);
        }
        return {lower, upper};
    }

    // Returns two bombs as the second lands. It comes 0.8 s after the first has landed.
    std::pair<GVItemSprite&, GVItemSprite&> twoBombs() {
        start(GameMode::endless);
        // Set before the first bomb comes, so that it already governs the wait for the second.
        match().itemDropTime = 0.8f;
        GVItemSprite& first = nextItem(bomb);
        return {first, nextItem(bomb)};
    }

    // An item on the left belt whose bin is at the place given, this far above the lowest point at which
    // the magnet takes hold of it.
    GVItemSprite& itemForTheMagnet(int place, float height) {
        start(GameMode::endless);
        slowTheBelts();
        GVItemSprite& item = nextItem();
        putOnBelt(item, 0);
        item.category = binTypes()[place];
        // The height is measured from the upper edge of the left bin: its centre plus half its
        // height.
        item.setPosition({item.x(), match().bins[0]->y() + match().bins[0]->height() / 2 + height});
        return item;
    }

    // Returns as soon as the magnet has hold of the item, so the times that follow count from the
    // start of the pull.
    void pull(const GVItemSprite& item) {
        usePowerUp(game, PowerUp::magnet);
        await([&item] { return item.isMagnetised; });
    }
};

TEST(MatchRules, LaterPlacesBringMoreKindsOfMonster) {
    const auto firstFour = [](GameMode mode, int level) {
        std::vector<int> kinds;
        // Each kind is fed back as the previous one, starting from 0 for none. With three kinds in
        // use this gives 1, 2, 3 and then 1 again.
        for (int kind = 0; kinds.size() < 4;) kinds.push_back(kind = nextMonsterKind(mode, level, kind));
        return kinds;
    };
    // Two kinds begin at level 30 and three at level 60, and the pairs check both ends of each
    // range. Timer mode has all three even at level 0.
    EXPECT_THAT(firstFour(GameMode::level, 29), ElementsAre(1, 1, 1, 1));
    for (const int level : {30, 59}) EXPECT_THAT(firstFour(GameMode::level, level), ElementsAre(1, 2, 1, 2));
    for (const int level : {60, 99}) EXPECT_THAT(firstFour(GameMode::level, level), ElementsAre(1, 2, 3, 1));
    EXPECT_THAT(firstFour(GameMode::timer, 0), ElementsAre(1, 2, 3, 1));
}

TEST_F(Belts, ARunSendsItsSpecialsWithFixedItemsAndNoItemAboveItsOwnBin) {
    startRun(game, GameMode::endless);
    // Puts the three bin events out of the way, as they would halt play while the items are
    // counted.
    for (const Kind event : {swap, morph, rotation}) (match().*event).threshold = -1;
    std::vector<int> bubbles, monsters, walls, bombs;
    std::optional<WasteType> last;
    for (int number = 1; number <= 99; ++number) {
        // Setting both clocks back in every round lets 99 items come without either running out.
        match().playSeconds = match().idleCountdown = 20;
        // A wall outlasts the item it came with, so it is counted only if it was not standing
        // before.
        const bool wallStood = match().bricksSprite;
        await([] { return !match().items.empty(); });
        const GVItemSprite& item = *match().items.front();
        if (item.isBubble) bubbles.push_back(number);
        if (item.isMonster) monsters.push_back(number);
        if (item.isBomb) bombs.push_back(number);
        if (match().bricksSprite && !wallStood) walls.push_back(number);
        EXPECT_FALSE(isAboveOwnBin(item));
        // exchange stores this item's category for the next round and returns the one before, so
        // two neighbours must differ. The first item is compared with an empty optional, which
        // equals no category.
        EXPECT_NE(std::exchange(last, item.category), item.category);
        match().clearBelts();
    }
    // Bubbles come 24 items apart and walls 27 apart, while the gaps between the monsters are 26
    // and 34. The bomb at 72 falls right behind the bubble at 71.
    EXPECT_THAT(bubbles, ElementsAre(23, 47, 71, 95));
    EXPECT_THAT(monsters, ElementsAre(39, 65, 99));
    EXPECT_THAT(walls, ElementsAre(54, 81));
    EXPECT_THAT(bombs, ElementsAre(72));
}

TEST_F(Belts, ARunGrowsHarderUpToItsLimitsAndMoreSlowlyAfterAHalt) {
    const auto play = [this](int seconds) {
        // Emptying the belts every second keeps items from reaching the bins, which could end the
        // match before the time is up.
        for (int second = 0; second < seconds; ++second) {
            match().playSeconds = match().idleCountdown = 20;
            match().clearBelts();
            game.run(1s);
        }
    };
    start(GameMode::endless);
    play(21);
    EXPECT_EQ(match().endlessNumberOfItems, 8);
    EXPECT_NEAR(match().movementSpeed, 1.85, 0.001);
    EXPECT_NEAR(match().itemDropTime, 1.275, 0.001);
    // 251 s in all. Since the first reading the speed has grown by 1.0, the wait between items has
    // shrunk by 0.5 s, and the items have gone from 8 to 10.
    play(230);
    EXPECT_EQ(match().endlessNumberOfItems, 10);
    EXPECT_NEAR(match().movementSpeed, 2.85, 0.001);
    EXPECT_NEAR(match().itemDropTime, 0.775, 0.001);

    for (const auto& [mode, items, speed] :
         {std::tuple{GameMode::endless, 7, 1.85}, {GameMode::timer, 10, 1.9}}) {
        start(mode);
        // A halt and a restart. The endless run then needs 51 s for the speed of 1.85 that the
        // undisturbed one had after 21 s, and it is still one item behind.
        match().haltPlay();
        match().sheduleAllMovements();
        play(51);
        EXPECT_EQ(match().endlessNumberOfItems, items);
        EXPECT_NEAR(match().movementSpeed, speed, 0.001);
    }
}

TEST_F(Belts, AnUntouchedMatchPausesItself) {
    start(GameMode::level);
    slowTheBelts();
    const auto pausesWithin = [this](Seconds limit) {
        return game.runUntil([] { return hud().isGamePaused; }, limit);
    };
    EXPECT_FALSE(pausesWithin(20s));
    // The tap has to start the countdown anew. Were the first 20 s still counted, the pause would
    // fall within the next 31.5 s.
    game.tap(screen().at(0.02, 0.3));
    EXPECT_FALSE(pausesWithin(31.5s));
    EXPECT_TRUE(pausesWithin(2s));
    resume();
    // Resuming starts the countdown anew as well, or the match would pause again at once.
    EXPECT_FALSE(pausesWithin(5s));
}

TEST_F(Belts, ATouchMovesAnItemOneBeltAndNeverOffTheEdge) {
    start(GameMode::level);
    GVItemSprite& item = nextItem();
    putOnBelt(item, 0);
    // The item keeps its belt from case to case. 49 is too short to move it and 51 is enough, 400
    // still moves it by one belt, and -90 on the left belt and 90 on the right one lead nowhere.
    for (const auto& [travel, belt] : {std::pair{-90, 0}, {49, 0}, {400, 1}, {51, 2}, {90, 2}}) {
        swipe(item, {travel, 0});
        EXPECT_NEAR(item.x(), match().belts[belt]->x(), 0.01) << travel;
        match().beltSpeed() = 0.2f;
    }
}

TEST_F(Belts, AGestureDuringASidewaysMoveLeavesNoItemBetweenBelts) {
    // The first flick goes from the left belt to the centre. A second one then ends at the right
    // belt, back at the left one, or, when it points down, at the centre.
    for (const auto& [second, belt] : {std::pair{right, 2}, {left, 0}, {down, 1}}) {
        start(GameMode::level);
        GVItemSprite& item = nextItem();
        putOnBelt(item, 0);
        flick(item, right);
        // Without this the second gesture might come after the move and the test would prove
        // nothing.
        ASSERT_TRUE(item.isShifting);
        game.drag(item.position(), item.position() + second, 0s);
        game.run(0.3s);
        EXPECT_EQ(item.beltIndex, belt);
        EXPECT_NEAR(item.x(), match().belts[belt]->x(), 0.01);
    }
}

TEST_F(Belts, AWallBlocksOnlyTheWayThroughIt) {
    start(GameMode::endless);
    slowTheBelts();
    GVItemSprite& item = nextItem(wall);
    const GVPowerUpSprite& bricks = *match().bricksSprite;
    // The wall stands on one side of the centre belt. The outer belts are 0 and 2, so 2 - walled
    // is the one on the free side.
    const int walled = bricks.x() > match().belts[1]->x() ? 2 : 0;
    const int open = 2 - walled;
    const auto crosses = [&](int from, int to, float aboveWall) {
        // Measured from the wall's lower edge. An item whose centre is 15 below that edge is still
        // stopped, and one 25 below gets past.
        item.setPosition({0, bricks.y() - bricks.height() / 2 + aboveWall});
        putOnBelt(item, from);
        swipe(item, to > from ? right : left);
        return item.beltIndex == to;
    };
    EXPECT_FALSE(crosses(1, walled, -15));
    EXPECT_FALSE(crosses(walled, 1, -15));
    EXPECT_TRUE(crosses(1, open, -15));
    EXPECT_TRUE(crosses(open, 1, -15));
    EXPECT_TRUE(crosses(1, walled, -25));
    await([] { return !match().bricksSprite; }, 6s);
}

TEST_F(Belts, ASlideStacksOnItsLikeAndTheStackScoresAsOne) {
    const auto [lower, upper] = oneAboveAnother();
    // The lower item already counts as two, so one more makes 3X. The whole stack then scores 450
    // in one delivery.
    lower.multiplier = 2;
    const float place = lower.y();
    swipe(upper, down);
    EXPECT_FALSE(isOnBelt(lower));
    EXPECT_NEAR(upper.y(), place, 10);
    EXPECT_TRUE(game.showsText("3X"));
    swipe(upper, down);
    EXPECT_EQ(match().score, 450);
}

TEST_F(Belts, ASlideIsRefusedAboveAnythingElse) {
    for (const Kind kind : {Kind{}, bubble, bomb, monster}) {
        const auto [lower, upper] = oneAboveAnother(kind);
        // Both items were made right for the same bin, so a plain one would be stacked upon. The
        // bubble, the bomb and the monster must refuse the slide although their category fits.
        if (!kind) makeWrong(lower);
        const float height = upper.y();
        swipe(upper, down);
        EXPECT_TRUE(isOnBelt(lower));
        EXPECT_EQ(upper.multiplier, 1);
        EXPECT_NEAR(upper.y(), height, 10);
    }
}

TEST_F(Belts, ASlidePassesAMonsterThatHopsIntoItsWay) {
    const auto [pest, item] = oneAboveAnother(monster);
    putOnBelt(pest, 0);
    // A short countdown makes the monster hop to the centre belt while the item is sliding down
    // it.
    pest.jumpCountdown = 5;
    flick(item, down);
    game.run(0.8s);
    EXPECT_EQ(pest.beltIndex, 1);
    EXPECT_TRUE(isOnBelt(pest));
    EXPECT_EQ(match().score, 100);
}

TEST_F(Belts, AnArrivalDoesNotEatATapUnderWay) {
    const auto [wrapped, other] = oneAboveAnother(bubble);
    game.tap(wrapped.position());
    // The second tap on the bubble is begun here and finished after the other item has landed. If
    // the arrival ended the touch, the bubble would stay whole. The 100 points come from the
    // delivery.
    game.press(wrapped.position());
    deliver(other);
    game.lift();
    EXPECT_EQ(match().score, 100);
    EXPECT_FALSE(wrapped.isBubble);
}

TEST_F(Belts, BlastedItemsNeitherScoreNorExplode) {
    const auto [live, item] = oneAboveAnother(bomb);
    game.tap(powerUpLayer().powerUpButton);
    await([&live = live] { return live.bombSeconds == 1; });
    // The bomb is now 0.4 s into its last second. The run of 1 s after the bolt is longer than
    // what was left, so a bomb still counting would end the match.
    game.run(0.4s);
    usePowerUp(game, PowerUp::thunder);
    deliver(item);
    game.run(1s);
    EXPECT_FALSE(isOnBelt(item) || isOnBelt(live));
    EXPECT_EQ(match().score, 0);
    EXPECT_TRUE(match().isPlaying());
}

// From its fall, the first counts at 1 s, at 1.5 s while the second falls, and then at 2.5 s.
TEST_F(Belts, ABombThatFallsHurriesTheBombsOnTheBelts) {
    const auto [first, second] = twoBombs();
    EXPECT_EQ(first.bombSeconds, 1);
    EXPECT_EQ(second.bombSeconds, 3);
    // At this landing the first bomb's last count is about 0.7 s away, hence nothing within 0.6 s
    // and the loss in the 0.2 s after that.
    EXPECT_FALSE(game.runUntil([] { return match().lostByBomb; }, 0.6s));
    EXPECT_TRUE(game.runUntil([] { return match().lostByBomb; }, 0.2s));
}

TEST_F(Belts, DefusingOneBombLeavesAnotherCounting) {
    const auto [first, second] = twoBombs();
    tapTwice(first);
    ASSERT_EQ(match().score, 500);
    // The second bomb had 3 s left when it landed, and tapping the first one must not stop it.
    EXPECT_TRUE(game.runUntil([] { return match().lostByBomb; }, 3s));
}

TEST_F(Belts, TheMagnetPullsAnItemOverItsBinAndLetsGoOfItThere) {
    GVItemSprite& item = itemForTheMagnet(2, 80);
    game.run(0.1s);
    ASSERT_TRUE(item.isShaking);

    pull(item);
    game.run(0.55s);
    // The item is already over its bin here but still belongs to the left belt. Its belt changes
    // when the magnet lets go.
    EXPECT_FLOAT_EQ(item.x(), match().bins[2]->x());
    EXPECT_FALSE(item.isShaking);
    EXPECT_EQ(item.beltIndex, 0);
    game.run(0.6s);
    EXPECT_EQ(item.beltIndex, 2);
    EXPECT_FALSE(item.isHeld);
}

// The pull from the left belt to the centre takes 0.5 s. The faster the belt, the sooner the item reaches
// its end: past halfway it is over the centre bin, and before that over the left one.
TEST_F(Belts, AnItemThatTheMagnetPullsFallsIntoTheBinThatItIsOver) {
    for (const auto& [speed, bin] : {std::pair{6.f, 1}, {12.f, 0}}) {
        GVItemSprite& item = itemForTheMagnet(1, 30);
        pull(item);
        // The speed is changed after the pull has begun, so both rounds start alike. The limit of
        // 0.45 s is shorter than the pull, so the fall comes before its end.
        match().beltSpeed() = speed;
        EXPECT_TRUE(game.runUntil([&] { return !isOnBelt(item); }, 0.45s)) << speed;
        const GVBinSprite& into = *match().bins[bin];
        EXPECT_EQ(into.rightItemCount + into.wrongItemCount, 1) << speed;
    }
}

// The magnet takes hold of an item as soon as a swipe has brought it onto the next belt, and a second
// flick meanwhile can neither add its move to the pull's nor take the item from it.
TEST_F(Belts, AFlickAfterAPullHasBegunLeavesNoItemBetweenBelts) {
    GVItemSprite& item = itemForTheMagnet(2, 80);
    const float reach = item.y();
    // Lifted out of the magnet's reach, so that the magnet can be on without taking the item
    // before the first flick. Putting the item back at the old height in mid-move makes both
    // happen together.
    item.setPosition({item.x(), screen().at(0, 0.65).y});
    usePowerUp(game, PowerUp::magnet);
    await([] { return powerUpLayer().magnetActive; });
    flick(item, right);
    item.setPosition({item.x(), reach});
    await([&item] { return item.isMagnetised; });
    game.run(0.1s);
    flick(item, right);
    game.run(1.5s);
    // The bin at place 2 is where the magnet was pulling. An extra move by the second flick would
    // leave the item beside that belt.
    EXPECT_EQ(item.beltIndex, 2);
    EXPECT_NEAR(item.x(), match().belts[2]->x(), 0.01);
}

}  // namespace
}  // namespace gorvel
