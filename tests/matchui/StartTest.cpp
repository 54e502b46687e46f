/*
 * Follows a match from its opening to the first moments of play, either straight into the
 * count-down for a level or by way of the rules page for endless and timer matches. The clock is
 * moved by hand with run, and a count-down is over 4.2 seconds after it began.
 */
#include "Classes/menu/GVGameModeScene.h"
#include "MatchScreens.h"

namespace gorvel {
namespace {

TEST(CountDown, ShowsThreeDigitsWithTheControlsLockedAndThenStartsPlay) {
    MatchScreens game;
    openMatch(game, GameMode::level, 12);
    EXPECT_TRUE(game.shows("GameScene/Places/School/Background.png"));
    game.run(0.8s);

    for (int digit : {3, 2, 1}) {
        // After the first 0.8 seconds the digits are read at about 1.8, 2.8 and 3.8 seconds, each
        // with the one before it already gone.
        game.run(1s);
        EXPECT_TRUE(game.shows(fmt::format("GameScene/{}.png", digit)));
        EXPECT_FALSE(game.shows(fmt::format("GameScene/{}.png", digit + 1)));
        EXPECT_EQ(game.timesHeard(fmt::format("Sounds/{}.mp3", digit)), 1);
        if (digit == 3) game.screenshot("matchui-count-down");

        game.tap(buttons::pause);
        game.pressBack();
        EXPECT_FALSE(director().isPaused());
        EXPECT_FALSE(match().gameManager->powerUpButton->isEnabled());
        // powerUpInUse serves as a lock here, true although no power-up was used, and is released
        // when play starts.
        EXPECT_TRUE(match().gameManager->powerUpInUse);
        EXPECT_FALSE(match().gameLayer->isPlaying());
    }

    game.run(0.4s);
    EXPECT_TRUE(match().gameLayer->isPlaying());
    EXPECT_FALSE(game.shows("GameScene/1.png"));
    EXPECT_TRUE(match().gameUI->pauseButton->isEnabled());
    EXPECT_TRUE(match().gameManager->powerUpButton->isEnabled());
    EXPECT_FALSE(match().gameManager->powerUpInUse);
}

TEST(CountDown, LeavesThePowerUpsLockedForTheFirstLesson) {
    MatchScreens game;
    saved().set(keys::firstTutorialShown, false);
    openMatch(game, GameMode::level);
    // In the match above the power-ups are free by this time. Before the first lesson has been
    // shown they stay locked.
    game.run(4.2s);
    EXPECT_FALSE(match().gameManager->powerUpButton->isEnabled());
    EXPECT_TRUE(match().gameManager->powerUpInUse);
    EXPECT_FALSE(saved().get(keys::isInGameScene));
}

TEST(RulesPage, ScrollsThroughItsModesRulesAndHoldsTheMatchUntilPlay) {
    struct Case {
        GameMode mode;
        std::string name, first, last;
    };
    for (const auto& [mode, name, first, last] : {
             Case{GameMode::endless, "endless", "PUTTING RIGHT ITEMS IN THE BIN INCREASES THE HEALTH BAR.",
                  "SCORE AS HIGH AS YOU CAN BY KEEPING THE BIN'S HEALTH FULL."},
             Case{GameMode::timer, "timer", "KEEPS DECREASING EVERY SECOND.",
                  "WRONG ITEMS IN BINS REDUCES THE TIME IN YOUR TIMER."},
         }) {
        MatchScreens game;
        openMatch(game, mode);
        // Six seconds would outlast a whole count-down, so the unheard sound proves that the rules
        // hold the match back.
        game.run(6s);
        EXPECT_EQ(game.timesHeard("Sounds/3.mp3"), 0);
        EXPECT_TRUE(game.showsText(first));
        EXPECT_FALSE(game.showsText(last));
        game.screenshot("matchui-rules-" + name);

        game.drag(screen().centre() - Point(0, 150), screen().centre() + Point(0, 300));
        game.run(2s);
        EXPECT_TRUE(game.showsText(last));
        game.screenshot("matchui-rules-" + name + "-end");

        game.tap(buttons::play);
        EXPECT_FALSE(game.shows(buttons::play));
        game.run(4.2s);
        EXPECT_EQ(game.timesHeard("Sounds/3.mp3"), 1);
        // The pause button does nothing during the count-down, so the resume button shows that
        // play has begun.
        game.tap(buttons::pause);
        EXPECT_TRUE(game.shows(buttons::resume));
    }
}

TEST(RulesPage, ClosesToTheCarousel) {
    MatchScreens game;
    openMatch(game, GameMode::timer);
    game.tap(buttons::cross);
    EXPECT_TRUE(game.the<GVGameModeScene>());
    // Turning back at the rules costs no life.
    EXPECT_EQ(game.lives(), 5);
}

}  // namespace
}  // namespace gorvel
