/*
 * Turns the mode carousel by arrows and swipes and checks which mode starts, which score stands in
 * the middle and how the video pays out. The fixture opens the menu and taps play, and turn then
 * works through a string of moves, waiting out each one. A tap on the centre of the screen starts
 * the mode that stands there, which is how several tests learn where the carousel stopped.
 */
#include <fstream>

#include "Classes/GVGameScene/GVGameScene.h"
#include "Classes/GVGameScene/LevelFile.h"
#include "Classes/map/GVLoadingScene.h"
#include "MenuTest.h"

namespace gorvel {
namespace {

constexpr std::string_view leftArrow = "MenuScene/ModeSelection/leftArrow.png";
constexpr std::string_view rightArrow = "MenuScene/ModeSelection/rightArrow.png";
constexpr std::string_view watchAd = "MenuScene/Store/watch_ad_btn.png";

class Carousel : public MenuTest {
protected:
    void open() {
        game.openMenu();
        game.tap(buttons::play);
    }

    // L and R are the arrows, < and > swipes that are just long enough.
    void turn(std::string_view moves) {
        for (const char move : moves) {
            if (move == 'L' || move == 'R') {
                game.tap(move == 'L' ? leftArrow : rightArrow);
            } else {
                // A drag of 150 across is a swipe, while 149 is taken for a tap. The 40 of drift
                // must not spoil it.
                game.drag(screen().centre(), screen().centre() + Point(move == '<' ? -150 : 150, 40));
            }
            // Input during a turn is ignored, so the next move has to wait until this one is over.
            game.run(1.1s);
        }
    }
};

TEST_F(Carousel, EachModeIsReachedByArrowAndBySwipe) {
    struct Case {
        const char* moves;
        GameMode mode;
        std::string label;
    };
    // The three modes form a ring: L goes from level to timer and a second step the same way to
    // endless, while RRR comes round to level again.
    const Case cases[] = {
        {"", GameMode::level, "Arcade"},     {"L", GameMode::timer, "Timer"},
        {"R", GameMode::endless, "Endless"}, {">", GameMode::timer, "Timer"},
        {"<", GameMode::endless, "Endless"}, {"RRR", GameMode::level, "Arcade"},
        {"><", GameMode::level, "Arcade"},   {"L>", GameMode::endless, "Endless"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        game.restart();
        // Both values look like leftovers of an earlier run, and starting a mode must reset them.
        saved().set(keys::environmentChanging, true);
        saved().set(keys::runEnvironment, 4);
        open();
        turn(c.moves);
        game.tap(screen().centre());

        EXPECT_EQ(hub().gameMode, c.mode);
        EXPECT_EQ(analyticsEvents(game).back(), (AnalyticsEvent{"Game Selection", "GameMode", c.label}));
        EXPECT_EQ(game.the<GVLoadingScene>() != nullptr, c.mode == GameMode::level);
        EXPECT_EQ(game.the<GVGameScene>() != nullptr, c.mode != GameMode::level);
        EXPECT_FALSE(saved().get(keys::environmentChanging));
        EXPECT_EQ(saved().get(keys::runEnvironment), 0);
    }
}

TEST_F(Carousel, IgnoresSideBoxesAndWhateverComesDuringATurn) {
    open();
    game.tap(screen().at(0.03, 0.5));
    game.tap(rightArrow);
    game.run(0.85s);
    // The first turn is still going at 0.85 seconds, so neither this arrow nor the tap on the
    // centre may count. A second turn to the right would end at timer, not endless.
    game.tap(rightArrow);
    game.tap(screen().centre());
    game.run(1.1s);
    ASSERT_TRUE(game.the<GVGameModeScene>());

    // Too short for a swipe, so it is a tap.
    game.drag(screen().centre(), screen().centre() + Point(149, 0));
    EXPECT_EQ(hub().gameMode, GameMode::endless);
}

TEST_F(Carousel, StillAnswersAfterARunThatCouldNotStart) {
    open();
    turn("R");
    std::filesystem::create_directories(game.folder / "DataPlist");
    // The broken file lies in the folder that is searched first, so the run fails to start. The
    // box must answer again afterwards.
    std::ofstream(game.folder.path() / LevelFile::path) << "<plist>";
    game.files->setSearchPaths({game.folder.path(), "IPADNormal"});
    game.tap(screen().centre());
    EXPECT_FALSE(game.takeErrors().empty());

    game.files->setSearchPaths({"IPADNormal"});
    game.tap(screen().centre());
    EXPECT_TRUE(game.the<GVGameScene>());
}

TEST_F(Carousel, ShowsTheBestScoresAndLeadsBack) {
    saved().set(keys::endlessHighScore, 1234567);
    open();
    game.screenshot("menu-modes-arcade");
    turn("L");
    game.screenshot("menu-modes-timer");
    // Checking the position shows that the timer's box stands in the middle, not merely that its
    // text exists.
    EXPECT_NEAR(screenCentre(*game.findText("BEST SCORE : 0")).x, screen().centre().x, 1);
    turn("L");
    game.screenshot("menu-modes-endless");
    EXPECT_NEAR(screenCentre(*game.findText("BEST SCORE : 1234567")).x, screen().centre().x, 1);

    game.tap(leftArrow);
    game.run(0.3s);
    game.screenshot("menu-modes-turning");
    game.tap(buttons::back);
    EXPECT_TRUE(game.the<GVMenuScene>());
}

TEST_F(Carousel, AVideoPaysCoconutsWhenThereIsOne) {
    open();
    game.sandbox->setOnline(false);
    game.tap(watchAd);
    // The pop-up covers the box in the centre.
    game.tap(screen().centre());
    expectOfflinePopUp();

    game.sandbox->setOnline(true);
    game.sandbox->ads().setInStock(false);
    game.tap(watchAd);
    EXPECT_TRUE(game.showsText("No Ad's Available Right Now!"));
    game.tap(buttons::close);

    game.sandbox->ads().setInStock(true);
    game.tap(watchAd);
    answerSheet(game, "Watch");
    game.screenshot("menu-modes-reward");
    EXPECT_TRUE(game.showsText("You have earned 5 coconuts. Comeback again to get more!"));
    // The 5 coconuts come on top of the 3 there at the start.
    EXPECT_EQ(saved().get(keys::goldCoconuts), 8);
}

}  // namespace
}  // namespace gorvel
