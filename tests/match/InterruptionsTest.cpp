// Whatever stops play, and whatever is under way at that moment, the player is never left stuck.
#include "MatchFixture.h"

namespace gorvel {
namespace {

class Interruptions : public MatchFixture {
protected:
    // Shows that play really runs and not merely that its flags are set: a new item has to come,
    // be visible and obey a swipe. It clears the belts, so a test must be finished with its own
    // items before calling it.
    void expectPlayGoesOn() {
        EXPECT_EQ(match().lesson, Lesson::none);
        EXPECT_TRUE(hud().pauseButton->isEnabled());
        EXPECT_TRUE(saved().get(keys::isInGameScene));
        GVItemSprite& item = nextItem();
        EXPECT_TRUE(game.shows(item.imagePath));
        // The second item has to be alone, or another could catch the swipe or stand in its way.
        match().clearBelts();
        GVItemSprite& alone = nextItem();
        const int belt = alone.beltIndex;
        swipe(alone, belt == 0 ? right : left);
        EXPECT_NE(alone.beltIndex, belt);
    }

    void awaitHalt() {
        await([] { return !match().isPlaying(); });
    }

    bool showsBinEventPage() const { return showsTextWith("When all belts glow's"); }
};

TEST_F(Interruptions, ALessonThatOpensDuringASlideCanBeFinished) {
    // An unset flag makes the lesson open when the first bubble comes.
    saved().set(keys::bubbleTutorialShown, false);
    start(GameMode::endless);
    GVItemSprite& sliding = nextItem();
    makeRight(sliding);
    // The wait brings the slide close enough to the next arrival for the two to overlap. The
    // checks below make sure that the item has left its belt but not yet scored.
    game.run(1.1s);
    flick(sliding, down);
    ASSERT_FALSE(isOnBelt(sliding));
    GVItemSprite& taught = nextItem(bubble);
    ASSERT_EQ(match().lesson, Lesson::special);
    ASSERT_EQ(match().score, 0) << "the slide was over too soon";

    tapTwice(taught);
    EXPECT_TRUE(saved().get(keys::bubbleTutorialShown));
    expectPlayGoesOn();
}

TEST_F(Interruptions, ANeighbourDoesNotShieldALessonsItem) {
    saved().set(keys::bombTutorialShown, false);
    start(GameMode::endless);
    GVItemSprite& neighbour = nextItem();
    GVItemSprite& taught = nextItem(bomb);
    // The neighbour lies 40 below the bomb, close enough to catch the taps. The 500 points show
    // that they reached the bomb.
    neighbour.setPosition(taught.position() - Point(0, 40));
    tapTwice(taught);
    EXPECT_EQ(match().score, 500);
    expectPlayGoesOn();
}

TEST_F(Interruptions, AThunderboltThatTakesALessonsItemClosesTheLesson) {
    saved().set(keys::monsterTutorialShown, false);
    start(GameMode::endless);
    // The bar is opened before the lesson begins, so that the bolt is within reach during it.
    game.tap(powerUpLayer().powerUpButton);
    nextItem(monster);
    ASSERT_EQ(match().lesson, Lesson::special);
    usePowerUp(game, PowerUp::thunder);
    game.run(1s);
    EXPECT_FALSE(showsTextWith("Tap the monster twice"));
    // The lesson closes with its item gone, but it was not completed, so it must not be saved as
    // shown.
    EXPECT_FALSE(saved().get(keys::monsterTutorialShown));
    expectPlayGoesOn();
}

TEST_F(Interruptions, ABinEventWaitsForALesson) {
    saved().set(keys::bubbleTutorialShown, false);
    start(GameMode::endless);
    const auto before = binTypes();
    nextItem(swap);
    GVItemSprite& taught = nextItem(bubble);
    // Much longer than the 2.5 s in which the swap happens after the lesson, so a swap that did
    // not wait would be seen.
    game.run(10s);
    EXPECT_EQ(binTypes(), before);
    EXPECT_FALSE(match().isPlaying());

    tapTwice(taught);
    game.run(2.5s);
    EXPECT_NE(binTypes(), before);
    expectPlayGoesOn();
}

TEST_F(Interruptions, ASlideThatDecidesTheMatchCountsOnce) {
    for (const bool wins : {true, false}) {
        start(GameMode::level);
        GVItemSprite& item = nextItem();
        makeDecisive(item, wins);
        flick(item, down);
        awaitHalt();
        game.run(1s);
        // One slide counts as one item in the bin, even though it also ends play.
        EXPECT_EQ(binUnder(item).rightItemCount + binUnder(item).wrongItemCount, 1);
        // A count above one would mean that some action or list still holds the item after the
        // match was decided.
        EXPECT_EQ(item.references(), 1) << "only this test holds it";
        EXPECT_EQ(match().isOver, wins);
        EXPECT_EQ(offersRevive(), !wins);
    }
    // The last round was the lost one, so the revive panel is still open.
    revive();
    expectPlayGoesOn();
}

TEST_F(Interruptions, WhatIsFallingAtTheEndOfPlayDoesNothing) {
    for (const Kind kind : {bomb, monster}) {
        for (const bool wins : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", kind == bomb ? "bomb" : "monster", wins ? "won" : "lost"));
            start(GameMode::level);
            GVItemSprite& item = nextItem();
            // The bomb or monster is in sight but has not landed when the match is decided.
            awaitAppearance(kind);
            makeDecisive(item, wins);
            deliver(item);
            const int count = match().counter.itemsGenerated;

            // Long enough for a bomb that had landed to run out, and for further items to come if
            // their timer were still going.
            game.run(8s);
            EXPECT_FALSE(match().lostByBomb);
            EXPECT_EQ(match().counter.itemsGenerated, count);
            EXPECT_EQ(hub().gameScene->gameOverScene->isGameOverShown, wins);
            ASSERT_EQ(offersRevive(), !wins);
            // A won match offers no revival, so the rest concerns the lost one.
            if (wins) continue;
            revive();
            EXPECT_TRUE(match().items.empty());
            expectPlayGoesOn();
        }
    }
}

TEST_F(Interruptions, TwoRestartsStartOneChainOfItems) {
    start(GameMode::endless);
    slowTheBelts();
    GVItemSprite& item = nextItem();
    makeDecisive(item, false);
    deliver(item);
    revive();
    game.run(0.7s);
    // The second restart comes while the first is already running. It has to replace the first
    // chain of items instead of adding one.
    game.inFrame([] { match().sheduleAllMovements(); });
    // Half an interval beyond the fourth item, so small shifts in time do not change the count.
    // Two chains would bring about twice as many.
    game.run(0.5s + 4.5 * Seconds(match().itemDropTime));
    EXPECT_EQ(match().items.size(), 4u);
}

TEST_F(Interruptions, TheCurtainStopsABinEventAndThePauseMenu) {
    const int second = startForeseenRun(GameMode::endless);
    slowTheBelts();
    const auto before = binTypes();
    nextItem(swap);
    // The swap is pending but the bins have not changed yet. Once the curtain is closed they must
    // stay as they are.
    game.run(3.95s);
    closeCurtain(second);
    game.pressBack();
    game.tap(hud().pauseButton);
    EXPECT_FALSE(hud().isGamePaused);
    game.run(1s);
    EXPECT_EQ(binTypes(), before);

    awaitNextPlace();
    // The next place has come but play has not begun, and the back key still must not open the
    // pause menu.
    game.pressBack();
    EXPECT_FALSE(hud().isGamePaused);
    game.run(1.1s);
    expectPlayGoesOn();
}

TEST_F(Interruptions, AHealLeavesMovingBinsToArrive) {
    for (const Kind event : {swap, rotation}) {
        start(GameMode::endless);
        slowTheBelts();
        setAllHealth(8);
        // The warning scales the bins, so a heal now meets two movements at once. It should end
        // the scaling and let the bins travel on to their belts.
        for (GVBinSprite* bin : match().bins) bin->binWarningHealtAction();
        nextItem(event);
        awaitHalt();
        usePowerUp(game, PowerUp::heal);
        ASSERT_FALSE(match().isPlaying());
        game.run(1s);
        for (int place = 0; place < 3; ++place) {
            EXPECT_NEAR(match().bins[place]->x(), match().belts[place]->x(), 0.01);
            // A heal adds 10 to the 8 that each bin had, without waiting for the bins to arrive.
            EXPECT_EQ(match().bins[place]->health(), 18);
            EXPECT_EQ(match().bins[place]->scaleX(), 1);
        }
    }
}

TEST_F(Interruptions, AHealThatWinsDuringASwapDoesNotRestartPlay) {
    start(GameMode::level);
    slowTheBelts();
    // The 10 that a heal adds is enough to win from 92, while the swap is still moving the bins.
    setAllHealth(92);
    nextItem(swap);
    awaitHalt();
    usePowerUp(game, PowerUp::heal);
    ASSERT_TRUE(match().isOver);
    // The end of the swap would normally set play going again. Here the match is over, so neither
    // play nor an item may come back before the facts appear.
    EXPECT_FALSE(game.runUntil([] { return match().isPlaying() || !match().items.empty(); }, 3.8s));
    game.run(0.3s);
    EXPECT_TRUE(showsTextWith("FACTS"));
}

TEST_F(Interruptions, TheBinEventPageStaysShutOnceTheMatchIsDecided) {
    saved().set(keys::binHealthTutorialShown, false);
    for (const bool wins : {true, false}) {
        start(GameMode::level, 6);
        GVItemSprite& item = nextItem(swap);
        // The bar is already taken for the page that is to come. If the match is decided first,
        // the page stays shut, and a revival has to free the bar.
        ASSERT_TRUE(powerUpLayer().powerUpInUse);
        makeDecisive(item, wins);
        deliver(item);
        EXPECT_FALSE(game.runUntil([this] { return showsBinEventPage(); }, 7s));
        EXPECT_EQ(match().isOver, wins);
    }
    revive();
    EXPECT_FALSE(powerUpLayer().powerUpInUse);
    expectPlayGoesOn();
}

TEST_F(Interruptions, TheBinEventPageDoesNotFreeTheBarDuringSlowMotion) {
    saved().set(keys::binHealthTutorialShown, false);
    start(GameMode::endless);
    usePowerUp(game, PowerUp::slowMo);
    nextItem(swap);
    await([this] { return showsBinEventPage(); });
    game.run(0.2s);
    game.tap(nextButton);
    // The page has been closed, but slow motion still occupies the bar, so this second use must be
    // refused. If it went through, the stock would fall to 1 instead of 2.
    usePowerUp(game, PowerUp::slowMo);
    ASSERT_TRUE(powerUpLayer().freezeActive);
    EXPECT_EQ(saved().get(keys::slowMoPowerUps), 2);

    await([] { return !powerUpLayer().powerUpInUse; });
    // Both values are back where they stood before the slow motion. A second start on top of the
    // first could have taken the slowed ones for the normal ones.
    EXPECT_FLOAT_EQ(match().movementSpeed, 1.75);
    EXPECT_FLOAT_EQ(match().itemDropTime, 1.325);
}

TEST_F(Interruptions, APauseHidesThePlainItemsAndLeavesThePestsInSight) {
    // Walks through everything shown on the stage and looks for a skeleton whose parent is this
    // item. One is enough, hence the |=.
    const auto showsSkeletonOf = [](const GVItemSprite& item) {
        bool shown = false;
        director().stage().forEachShown(
            [&](Node& node) { shown |= node.parent() == &item && dynamic_cast<SkeletonNode*>(&node); });
        return shown;
    };
    start(GameMode::endless);
    slowTheBelts();
    const GVItemSprite& plain = nextItem();
    // In the order of their coming.
    const std::pair<const char*, const GVItemSprite*> pests[] = {
        {"bubble", &nextItem(bubble)}, {"monster", &nextItem(monster)}, {"bomb", &nextItem(bomb)}};

    game.pressBack();
    shoot("pause-pests");
    EXPECT_THAT(game.findAll(plain.imagePath), testing::IsEmpty());
    for (const auto& [kind, pest] : pests) EXPECT_TRUE(showsSkeletonOf(*pest)) << kind;
    resume();
    EXPECT_THAT(game.findAll(plain.imagePath), testing::Contains(&plain));
    for (const auto& [kind, pest] : pests) {
        EXPECT_TRUE(showsSkeletonOf(*pest)) << kind;
        // If the resume made the pictures of all items opaque again, the pest would be seen twice,
        // as picture and as skeleton.
        EXPECT_EQ(pest->opacity(), 0) << kind << "'s own picture only gives it its size";
    }
}

TEST_F(Interruptions, ABubblePoppedByTheMagnetIsSeenAfterAPause) {
    start(GameMode::endless);
    GVItemSprite& item = nextItem(bubble);
    usePowerUp(game, PowerUp::magnet);
    // No taps left means that the magnet has popped the bubble. From then on the item's own
    // picture has to vanish with the pause and return after it, as for a plain item.
    await([&] { return item.tapsLeft == 0; });
    game.pressBack();
    EXPECT_THAT(game.findAll(item.imagePath), testing::IsEmpty());
    resume();
    EXPECT_THAT(game.findAll(item.imagePath), testing::Contains(&item));
}

TEST_F(Interruptions, APauseOrACancelledTouchEndsTheGrab) {
    for (const bool pauses : {true, false}) {
        start(GameMode::endless);
        GVItemSprite& item = nextItem();
        putOnBelt(item, 1);
        game.press(item.position());
        ASSERT_TRUE(item.isHeld);
        if (pauses) {
            game.pressBack();
            // The finger is lifted while the game is paused, so the item does not learn of it. The
            // pause itself has to end the hold, or the next swipe would fail.
            game.lift();
            resume();
        } else {
            game.inFrame([] { input().touchCancel(); });
        }
        swipe(item, left);
        EXPECT_EQ(item.beltIndex, 0) << pauses;
    }
}

TEST_F(Interruptions, AFingerLiftedUnderAPanelOrAfterTheEndUsesNoPowerUp) {
    // The finger goes down on the magnet's icon, then the cause strikes, and then the finger is
    // lifted. A use at that point would turn the magnet on and take one of the 3 from the stock.
    enum Cause { paused, lost, won };
    for (const Cause cause : {paused, lost, won}) {
        SCOPED_TRACE(cause);
        start(GameMode::level);
        GVItemSprite& item = nextItem();
        game.tap(powerUpLayer().powerUpButton);
        game.run(0.3s);
        game.press(icon(PowerUp::magnet).position());
        ASSERT_TRUE(powerUpLayer().powerUpInUse);
        makeDecisive(item, cause == won);
        cause == paused ? game.pressBack() : deliver(item);
        game.lift();
        EXPECT_FALSE(powerUpLayer().magnetActive);
        EXPECT_EQ(saved().get(keys::magnetPowerUps), 3);

        if (cause == paused) resume();
        if (cause == lost) revive();
        // Resuming or reviving gives the bar back, while after a win it stays locked.
        EXPECT_EQ(powerUpLayer().powerUpInUse, cause == won);
    }
}

TEST_F(Interruptions, AnUnmorphThatFallsUnderTheRevivePanelComesAfterIt) {
    start(GameMode::endless);
    slowTheBelts();
    const auto before = binTypes();
    nextItem(morph);
    awaitHalt();
    GVItemSprite& item = nextItem();
    makeDecisive(item, false);
    // Over its own bin the item would be right and could not lose the match. Adding 2 modulo 3
    // picks the type of another bin: from belt 0 that of bin 2, from belt 1 that of bin 0.
    if (isAboveOwnBin(item)) item.category = binTypes()[(item.beltIndex + 2) % 3];
    deliver(item);
    // Long enough for the undoing of the morph to fall due under the panel, where it must not set
    // play going.
    game.run(15s);
    ASSERT_TRUE(offersRevive());
    EXPECT_FALSE(match().isPlaying());

    revive();
    // The undoing was put off and not lost, so the old types have to be back soon after the
    // revival.
    EXPECT_TRUE(game.runUntil([&] { return binTypes() == before; }, 3.1s));
    game.run(2.1s);
    expectPlayGoesOn();
}

TEST_F(Interruptions, NoBinEventOutlastsTheMatch) {
    constexpr std::string_view decline = "GameScene/Game Won & Lost screen/youWin/Cross_btn.PNG";
    for (const Kind event : {swap, morph, rotation}) {
        start(GameMode::endless);
        slowTheBelts();
        nextItem(event);
        // A swap or a rotation is still on its way; a morph has happened, and its undoing is.
        if (event == morph) awaitHalt();
        GVItemSprite& item = nextItem();
        makeDecisive(item, false);
        if (isAboveOwnBin(item)) item.category = binTypes()[(item.beltIndex + 2) % 3];
        deliver(item);
        ASSERT_TRUE(offersRevive());
        game.tap(decline);

        // Taken after the match has been given up, because a morph may still be in force and must
        // then stay as it is.
        const auto bins = binTypes();
        const std::vector<std::string> before = game.log;
        game.run(30s);
        EXPECT_TRUE(hub().gameScene->gameOverScene->isGameOverShown);
        EXPECT_EQ(binTypes(), bins);
        // Nothing may be left on the match or on the nodes that serve as its clocks, since a
        // waiting action there could still fire.
        EXPECT_FALSE(match().hasActions());
        for (const Node* clock : match().children()) EXPECT_FALSE(clock->hasActions());
        // Looks just at the lines that were added to the log after the match ended.
        EXPECT_THAT(std::vector(game.log.begin() + std::ssize(before), game.log.end()),
                    testing::Not(testing::Contains(testing::HasSubstr("unMorphBin"))));
    }
}

TEST_F(Interruptions, AMorphedBinIsStoredUnderItsOwnType) {
    const int second = startForeseenRun(GameMode::endless);
    slowTheBelts();
    const auto own = binTypes();
    nextItem(morph);
    awaitHalt();
    // The first place at which the old and the present types differ is that of the morphed bin.
    const int place = static_cast<int>(std::ranges::mismatch(own, binTypes()).in1 - own.begin());
    for (const bool isRight : {true, true, false}) {
        GVItemSprite& item = nextItem();
        putOnBelt(item, place);
        // The bin takes its borrowed type as right and its own old one as wrong, so the three
        // deliveries make 2 right and 1 wrong.
        item.category = isRight ? binTypes()[place] : own[place];
        deliver(item);
    }
    // Set after the deliveries, which may change the health themselves. The morphed bin gets 80 so
    // that it can be told from the others.
    for (int each = 0; each < 3; ++each) setHealth(*match().bins[each], each == place ? 80 : 30);
    closeCurtain(second);
    // The morph must still be in force when the bins are stored, or the test would not touch the
    // case it is about.
    ASSERT_NE(binTypes(), own);

    awaitNextPlace();
    for (const GVBinSprite* bin : match().bins) {
        // The next place may set the bins in another order, so the bin is found by its type and
        // not by its place.
        const bool wasMorphed = bin->binType == own[place];
        EXPECT_EQ(bin->health(), wasMorphed ? 80 : 30);
        EXPECT_EQ(bin->rightItemCount, wasMorphed ? 2 : 0);
        EXPECT_EQ(bin->wrongItemCount, wasMorphed ? 1 : 0);
    }
}

}  // namespace
}  // namespace gorvel
