// Play itself: the ten places, what happens on the belts and to the bins, and the power-ups.
#include "Show.h"

namespace gorvel {
namespace {

class ShowPlay : public Show {
protected:
    ShowPlay() { skipLessons(); }

    // Adds a lift to the player's own version, so that the item in question is not carried on by a
    // finger. Tests that call player.playUntil() themselves keep the player at work instead.
    bool playUntil(const std::function<bool()>& condition) {
        const bool met = player.playUntil(condition, 120s);
        game.lift();
        return met;
    }

    void moveAboveOwnBin(const GVItemSprite& item) {
        const auto types = binTypes();
        const auto place = std::ranges::find(types, item.category) - types.begin();
        // Three belts lie at most two swipes apart: an item on belt 0 with its bin at 2 takes two
        // swipes of 90. The belt is read again after each swipe, and the limit ends the loop if
        // something blocks the item.
        for (int swipes = 0; swipes < 2 && item.beltIndex != place; ++swipes) {
            swipe(item, {item.beltIndex < place ? 90 : -90, 0});
        }
    }

    // An endless run in which only this special or bin event comes, with the item of this count.
    void startRunWith(Recurrence GVGameLayer::*chosen, int count) {
        startRun(game, GameMode::endless);
        GVGameLayer& run = match();
        // A threshold of -1 keeps a recurrence from coming. The run has to be started first, since
        // these belong to its match, and the chosen one is set after the loop, which clears it as
        // well. A count of -1 therefore leaves all seven off.
        for (Recurrence* each : {&run.bubbles, &run.monsters, &run.bricks, &run.bombs, &run.swaps,
                                 &run.morphs, &run.rotations}) {
            each->threshold = -1;
        }
        (run.*chosen).threshold = count;
    }

    void playToBinEvent(Recurrence GVGameLayer::*event) {
        startRunWith(event, 4);
        // Returns while the bins glow, before they change, so a caller can still read the old
        // order from binTypes().
        ASSERT_TRUE(playUntil([] { return match().bins[0]->isGlowing; }));
    }

    void expectBinsUnderTheirBelts() {
        for (int place = 0; place < 3; ++place) {
            // The bins are looked up by place, so both have to agree after an event: the order in
            // the array and the position on the screen.
            EXPECT_NEAR(match().bins[place]->x(), match().belts[place]->x(), 0.01);
        }
        EXPECT_TRUE(match().isPlaying());
    }

    void fillTheBelts() {
        startLevel(game, 2);
        // Nobody sorts meanwhile, so the three items are still on their way when the test goes on.
        ASSERT_TRUE(game.runUntil([] { return match().items.size() == 3; }, 10s));
    }
};

class ShowPlace : public ShowPlay, public testing::WithParamInterface<int> {};

TEST_P(ShowPlace, IsPlayedWithItsBinsInView) {
    // Each place begins at a multiple of levelsPerEnvironment, so this is the first level of the
    // place.
    startLevel(game, GetParam() * levelsPerEnvironment);
    ASSERT_TRUE(playUntil([] { return match().score >= 600; }));
    game.run(0.5s);
    EXPECT_TRUE(game.shows(GVLevelManager::sharedManager()->environment().backGroundImage));
    for (const GVBinSprite* bin : match().bins) {
        const Node& bar = *bin->healthBar;
        // The bar's lower edge is its centre less half its height. A centre 20 above the bottom of
        // the screen with a height of 30 puts that edge 5 above it.
        EXPECT_GE(screenCentre(bar).y - bar.height() / 2, screen().y);
    }
    shoot(fmt::format("place-{}", GetParam()));
}

// Range leaves out its end, so the places run from 0 to environmentCount - 1.
INSTANTIATE_TEST_SUITE_P(Each, ShowPlace, testing::Range(0, environmentCount));

TEST_F(ShowPlay, AnItemIsThrownNamedAndBinned) {
    startLevel(game, 0);
    // The item joins the list only after its throw, so the film runs before there is anything in
    // items to wait for.
    game.run(2.1s);
    film("throw", 6, 0.1s);
    ASSERT_TRUE(game.runUntil([] { return !match().items.empty(); }, 1s));
    const GVItemSprite& item = *match().items.front();
    game.run(1s);
    tapTwice(item);
    EXPECT_TRUE(game.showsText(item.displayName));
    const Node* popup = game.find("GameScene/GameNamePopup.png");
    ASSERT_TRUE(popup);
    // The middle of the item's width, just under its top edge, turned from the item's own
    // coordinates into those of the screen.
    const Point top = item.toScreen().apply(item.at(0.5, 0.98));
    EXPECT_NEAR(screenCentre(*popup).x, top.x, 0.01);
    EXPECT_NEAR(screenCentre(*popup).y, top.y, 0.01) << "The name hangs on the item's top edge";
    shoot("item-name");

    moveAboveOwnBin(item);
    ASSERT_TRUE(game.runUntil([&] { return item.isShrinking; }, 10s));
    film("drop", 4, 0.25s);
    EXPECT_TRUE(game.runUntil([] { return match().score == 100; }, 1s));
}

TEST_F(ShowPlay, TwoOfAKindStack) {
    startLevel(game, 0);
    // Finds an item that can carry the newest one, or a pair of null pointers if there is none
    // yet. The newest has to be above its own bin and at rest, and the lower one must not be on
    // its way into the bin already.
    const auto pair = []() -> std::pair<GVItemSprite*, GVItemSprite*> {
        for (GVItemSprite* lower : match().items) {
            GVItemSprite* upper = match().items.back();
            const bool ready = lower != upper && isAboveOwnBin(*upper) && !upper->isShifting;
            if (ready && !lower->isShrinking && lower->canCarry(*upper)) return {lower, upper};
        }
        return {};
    };
    ASSERT_TRUE(playUntil([&] { return pair().first; }));
    // The wait tells only that a pair exists, so it is looked up once more.
    GVItemSprite& upper = *pair().second;
    game.drag(upper.position(), upper.position() - Point(0, 90));
    ASSERT_TRUE(game.runUntil([&] { return upper.multiplier == 2; }, 1s));
    film("stack", 2, 0.2s);
    EXPECT_TRUE(game.showsText("2X"));
}

TEST_F(ShowPlay, AWallStopsASwipeUntilItGoes) {
    startRunWith(&GVGameLayer::bricks, 3);
    ASSERT_TRUE(playUntil([] { return match().bricksSprite && match().items.back()->isBlockedByBricks; }));
    const GVItemSprite& item = *match().items.back();
    game.run(0.3s);
    const int belt = item.beltIndex;
    // Swipes into the wall, which stands on the left of belt bricksSide. With bricksSide at 1, an
    // item on belt 1 is swiped left and one on belt 0 right.
    swipe(item, {belt == match().bricksSprite->bricksSide ? -90 : 90, 0});
    EXPECT_EQ(item.beltIndex, belt);
    shoot("wall");
    EXPECT_TRUE(player.playUntil([this] { return !game.shows("GameScene/PowerUps/Bricks.png"); }, 8s));
}

TEST_F(ShowPlay, EachKindOfMonsterEatsFromABin) {
    startRunWith(&GVGameLayer::monsters, -1);
    for (GVBinSprite* bin : match().bins) bin->changeHealthForEndless(90);
    for (int kind = 1; kind <= 3; ++kind) {
        // Makes the very next item a monster: after 5 items the threshold becomes 6. It is set
        // anew in each round because the count has moved on.
        match().monsters.threshold = match().counter.itemsGenerated + 1;
        ASSERT_TRUE(playUntil([] { return itemThat(&GVItemSprite::isMonster); }));
        // The monster is removed when it has eaten, and a weak pointer does not keep it.
        const Weak<GVItemSprite> monster = itemThat(&GVItemSprite::isMonster);
        EXPECT_EQ(monster->monsterKind, kind);
        game.run(2s);
        shoot(fmt::format("monster-{}", kind));

        ASSERT_TRUE(game.runUntil([&] { return monster->isShrinking; }, 10s));
        const auto health = [] {
            return match().bins[0]->health() + match().bins[1]->health() + match().bins[2]->health();
        };
        float before = 0;
        // Goes on step by step, so that at the end before holds the health just ahead of the step
        // in which the monster vanished. The difference is then that one step's loss: 270 before
        // and 260 after would be a bite of 10.
        while (itemThat(&GVItemSprite::isMonster)) {
            before = health();
            game.step();
        }
        EXPECT_FLOAT_EQ(before - health(), monsterRules(kind).lostHealth);
        // A later moment for each kind, so the three pictures show the shreds at different stages.
        game.run(0.15s * kind);
        shoot(fmt::format("shreds-{}", kind));
    }
}

TEST_F(ShowPlay, TwoBinsGlowAndSwap) {
    playToBinEvent(&GVGameLayer::swaps);
    const auto before = binTypes();
    game.run(0.3s);
    shoot("bins-glow");
    ASSERT_TRUE(playUntil([] { return !match().isPlaying(); }));
    game.run(0.3s);
    shoot("bins-swap");
    game.run(1s);
    const auto after = binTypes();
    // Counts the bins that kept their type. A swap of the first two leaves 0 + 0 + 1, while a
    // rotation would give 0.
    EXPECT_EQ((before[0] == after[0]) + (before[1] == after[1]) + (before[2] == after[2]), 1);
    expectBinsUnderTheirBelts();
}

TEST_F(ShowPlay, AllBinsRotate) {
    playToBinEvent(&GVGameLayer::rotations);
    const auto before = binTypes();
    ASSERT_TRUE(playUntil([] { return !match().isPlaying(); }));
    game.run(0.5s);
    shoot("bins-rotate");
    game.run(1s);
    // Each bin moves one place to the left, and the first goes round to the end.
    EXPECT_THAT(binTypes(), testing::ElementsAre(before[1], before[2], before[0]));
    expectBinsUnderTheirBelts();
}

TEST_F(ShowPlay, ABinMorphsForAWhile) {
    playToBinEvent(&GVGameLayer::morphs);
    const auto before = binTypes();
    ASSERT_TRUE(playUntil([] { return !match().isPlaying(); }));
    film("bins-morph", 2, 0.9s);
    EXPECT_NE(binTypes(), before);
    // Items already on the belts have to change along with the bin, or they would have nowhere to
    // go.
    for (const GVItemSprite* item : match().items) EXPECT_THAT(binTypes(), testing::Contains(item->category));
    EXPECT_TRUE(player.playUntil([&] { return binTypes() == before; }, 9s));
}

TEST_F(ShowPlay, TheBarOpensAndClosesByItself) {
    fillTheBelts();
    game.tap(powerUpLayer().powerUpButton);
    game.run(0.5s);
    EXPECT_TRUE(game.shows("GameScene/Hud/Magnet.PNG"));
    shoot("power-up-bar");
    // The result is not needed, because the missing slider picture below shows whether the bar has
    // closed.
    player.playUntil([] { return !powerUpLayer().powerUpPanelOpen; }, 5s);
    game.run(0.2s);
    EXPECT_FALSE(game.shows("GameScene/Hud/Powerup slider.PNG"));
}

TEST_F(ShowPlay, SlowMotionSlowsTheBeltsForAWhile) {
    // Items travel downwards, so y falls and the difference is positive. The newest item is
    // measured, as it has the longest way still to go.
    const auto pixelsPerStep = [this] {
        const GVItemSprite& item = *match().items.back();
        const float before = item.y();
        game.step();
        return before - item.y();
    };
    fillTheBelts();
    const float normal = pixelsPerStep();
    usePowerUp(game, PowerUp::slowMo);
    EXPECT_LT(pixelsPerStep(), normal - 0.1);
    EXPECT_EQ(saved().get(keys::slowMoPowerUps), 2);
    // This condition is never met, so the player simply sorts for 8 seconds.
    player.playUntil([] { return false; }, 8s);
    shoot("slow-motion");
    ASSERT_TRUE(player.playUntil([] { return !powerUpLayer().freezeActive; }, 3s));
    EXPECT_NEAR(pixelsPerStep(), normal, 0.01);
}

TEST_F(ShowPlay, TheMagnetSortsWithoutAFinger) {
    fillTheBelts();
    usePowerUp(game, PowerUp::magnet);
    film("magnet", 2, 0.4s);
    game.run(5s);
    // Only the clock has run since the magnet was started, so these points, worth two single
    // items, are the magnet's own work.
    EXPECT_GE(match().score, 200);
    EXPECT_EQ(match().lostPoints, 0);
}

TEST_F(ShowPlay, TheThunderboltClearsTheBelts) {
    fillTheBelts();
    usePowerUp(game, PowerUp::thunder);
    film("thunder", 4, 0.12s);
    game.run(0.15s);
    EXPECT_TRUE(match().items.empty());
    // Items cleared by the bolt must not count as sorted wrongly.
    EXPECT_EQ(match().lostPoints, 0);
}

TEST_F(ShowPlay, AFailingBinOffersTheHeal) {
    startLevel(game, 2);
    ASSERT_TRUE(game.runUntil([] { return powerUpLayer().powerUpPanelOpen; }, 20s));
    game.run(0.3s);
    // Relies on the bar having opened because of a bin that gives warning, so the search has a bin
    // to find.
    const GVBinSprite& failing = **std::ranges::find(match().bins, true, &GVBinSprite::warningActive);
    const float before = failing.health();
    shoot("bin-failing");
    usePowerUp(game, PowerUp::heal);
    EXPECT_EQ(failing.health(), before + 10);
    EXPECT_FALSE(failing.warningActive);
    film("heal", 2, 0.3s);
}

}  // namespace
}  // namespace gorvel
