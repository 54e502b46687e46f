// The first match's lesson, and each special with its own.
#include "Classes/matchui/GVGameUI.h"
#include "Show.h"

namespace gorvel {
namespace {

class ShowLessons : public Show {
protected:
    // Plays until a special's lesson opens and tells whether it did. The finger is lifted in
    // either case, so that the test's own taps start from a free finger. The special is then the
    // newest item, which the tests reach as items.back().
    bool playUntilLesson() {
        const bool opened = player.playUntil([] { return match().lesson == Lesson::special; }, 120s);
        game.lift();
        game.run(0.5s);
        return opened;
    }

    static bool mayPause() { return hub().gameScene->gameUI->pauseButton->isEnabled(); }

    // By place, which bins are so.
    static std::array<bool, 3> binsThat(bool (*is)(const GVBinSprite&)) {
        const auto& bins = match().bins;
        return {is(*bins[0]), is(*bins[1]), is(*bins[2])};
    }
    // Its front is drawn over the shades.
    static bool isLit(const GVBinSprite& bin) { return bin.binMask->globalZ() > 0; }
    static bool isPulsing(const GVBinSprite& bin) { return bin.warningActive; }
    static constexpr std::array<bool, 3> allBins{true, true, true};
    // Empty braces set all three to false.
    static constexpr std::array<bool, 3> noBin{};
};

TEST_F(ShowLessons, AFreshPlayerIsTaughtPageByPage) {
    startLevel(game, 0);
    ASSERT_TRUE(game.runUntil([] { return match().lesson == Lesson::sidewaysSwipe; }, 5s));
    game.run(0.2s);
    EXPECT_TRUE(showsTextWith("Slide object left or right"));
    EXPECT_FALSE(mayPause());
    shoot("lesson-sideways");

    // This reference is used up to the swipe that bins the item, and not after it.
    const GVItemSprite& item = *match().items.front();
    const Point waiting = item.position();
    const auto types = binTypes();
    std::array<bool, 3> ownBin{};
    // The place of the matching bin becomes the one true entry: an item for the middle bin gives
    // false, true, false.
    ownBin[std::ranges::find(types, item.category) - types.begin()] = true;
    EXPECT_EQ(binsThat(isLit), ownBin);
    EXPECT_EQ(binsThat(isPulsing), ownBin);
    // Assumes that the item's bin is next door. From belt 0 with the bin at 1 the swipe is 90, to
    // the right; from belt 1 with the bin at 0 it is -90. On belt 2 the remainder wraps round to
    // bin 0, and the check for an index below 2 keeps that from counting as a step to the right.
    const float towardsBin =
        binTypes()[(item.beltIndex + 1) % 3] == item.category && item.beltIndex < 2 ? 90 : -90;
    // Neither a swipe away from the bin nor one downwards may move the item on this page. The
    // second between them would show a slide that had only started late.
    swipe(item, {-towardsBin, 0});
    game.run(1s);
    swipe(item, {0, -90});
    EXPECT_EQ(item.position(), waiting);

    swipe(item, {towardsBin, 0});
    ASSERT_TRUE(isAboveOwnBin(item));
    EXPECT_TRUE(showsTextWith("Swipe item down"));
    EXPECT_EQ(binsThat(isLit), allBins);
    EXPECT_EQ(binsThat(isPulsing), noBin);
    shoot("lesson-down");

    swipe(item, {0, -90});
    game.run(1s);
    EXPECT_EQ(match().score, 100);
    EXPECT_TRUE(showsTextWith("Right items fill the bins health"));
    shoot("lesson-bins");

    game.tap(nextButton);
    game.run(0.5s);
    EXPECT_TRUE(showsTextWith("by stacking them up"));
    // The page before has to be gone, not just covered by the next one.
    EXPECT_FALSE(showsTextWith("Right items"));
    shoot("lesson-stacking");

    game.tap(nextButton);
    game.run(0.3s);
    EXPECT_TRUE(showsTextWith("Slows down the speed"));
    shoot("lesson-power-ups");
    // The power-ups are in view on this page but do not answer yet. The lesson counts as shown
    // only once this last page has been left.
    game.tap(powerUpLayer().powerUps[0]);
    EXPECT_FALSE(powerUpLayer().freezeActive);
    EXPECT_FALSE(saved().get(keys::firstTutorialShown));

    game.tap(nextButton);
    game.run(4s);
    EXPECT_TRUE(saved().get(keys::firstTutorialShown));
    EXPECT_FALSE(game.shows(nextButton));
    EXPECT_FALSE(match().items.empty());
    EXPECT_TRUE(mayPause());
    shoot("lesson-over");
}

TEST_F(ShowLessons, TheTimerModeTeachesItsClockInPlaceOfHealth) {
    startRun(game, GameMode::timer);
    // Lessons are not skipped here, so the player sorts its way through the swiping pages until
    // the one on bin rules opens.
    ASSERT_TRUE(player.playUntil([] { return match().lesson == Lesson::binRules; }, 20s));
    game.run(0.5s);
    EXPECT_TRUE(showsTextWith("increases Clock by 2 seconds"));
    shoot("lesson-clock");
}

TEST_F(ShowLessons, ABubbleGivesUpItsItemAtTheSecondTap) {
    skipLessons();
    // Has to follow skipLessons(), which would otherwise mark this lesson as shown too. Level 3
    // serves the bubble and the monster alike; the flag cleared here decides which of the two
    // lessons stops the play.
    saved().set(keys::bubbleTutorialShown, false);
    startLevel(game, 3);
    ASSERT_TRUE(playUntilLesson());
    EXPECT_TRUE(showsTextWith("Tap the bubble twice"));
    EXPECT_EQ(binsThat(isLit), allBins);
    shoot("lesson-bubble");

    const GVItemSprite& bubble = *match().items.back();
    game.tap(screenCentre(bubble));
    // One tap changes nothing yet: the bubble is whole and the match still waits.
    EXPECT_TRUE(bubble.isBubble);
    EXPECT_FALSE(match().isPlaying());
    game.tap(screenCentre(bubble));
    film("bubble-pop", 2, 0.12s);
    // The same node now draws the item's own picture, so the item was freed in place and not
    // replaced by a new one.
    EXPECT_THAT(game.findAll(bubble.imagePath), testing::Contains(&bubble));
    EXPECT_TRUE(match().isPlaying());
    EXPECT_TRUE(saved().get(keys::bubbleTutorialShown));
}

TEST_F(ShowLessons, AMonsterIsTappedAway) {
    skipLessons();
    saved().set(keys::monsterTutorialShown, false);
    startLevel(game, 3);
    ASSERT_TRUE(playUntilLesson());
    EXPECT_TRUE(showsTextWith("Tap the monster twice"));
    EXPECT_EQ(binsThat(isLit), allBins);
    shoot("lesson-monster");

    const int before = match().score;
    tapTwice(*match().items.back());
    // The points are due at the second tap itself, before any further time is run.
    EXPECT_EQ(match().score, before + 200);
    film("monster-squashed", 2, 0.15s);
    EXPECT_FALSE(itemThat(&GVItemSprite::isMonster));
    EXPECT_TRUE(match().isPlaying());
    EXPECT_TRUE(saved().get(keys::monsterTutorialShown));
}

TEST_F(ShowLessons, ABombWaitsThroughItsLessonAndIsDefused) {
    skipLessons();
    saved().set(keys::bombTutorialShown, false);
    startLevel(game, 5);
    ASSERT_TRUE(playUntilLesson());
    // Longer than the 3 seconds within which a bomb left alone goes off in ShowEndings, so the
    // lesson must be holding its fuse.
    game.run(5s);
    EXPECT_TRUE(showsTextWith("Tap the bomb"));
    EXPECT_EQ(binsThat(isLit), allBins);
    EXPECT_FALSE(match().lostByBomb);
    shoot("lesson-bomb");

    const int before = match().score;
    tapTwice(*match().items.back());
    EXPECT_EQ(match().score, before + 500);
    film("bomb-defused", 2, 0.15s);
    // Again longer than the fuse, so a bomb that was only hidden would end the match here.
    game.run(4s);
    EXPECT_TRUE(match().isPlaying());
    EXPECT_TRUE(saved().get(keys::bombTutorialShown));
}

TEST_F(ShowLessons, TheFirstSwapWaitsForItsPage) {
    skipLessons();
    saved().set(keys::binHealthTutorialShown, false);
    startLevel(game, 6);
    const auto before = binTypes();
    // Play stops for the bin event. The bins must then keep their places through 3 more seconds,
    // because the swap waits for the page to be left.
    ASSERT_TRUE(player.playUntil([] { return !match().isPlaying(); }, 120s));
    game.lift();
    game.run(3s);
    EXPECT_TRUE(showsTextWith("When all belts glow"));
    EXPECT_EQ(binTypes(), before);
    shoot("lesson-bin-events");

    game.tap(nextButton);
    game.run(2.2s);
    EXPECT_NE(binTypes(), before);
    EXPECT_TRUE(match().isPlaying());
    // Despite its name, this flag belongs to the page about glowing belts.
    EXPECT_TRUE(saved().get(keys::binHealthTutorialShown));
}

}  // namespace
}  // namespace gorvel
