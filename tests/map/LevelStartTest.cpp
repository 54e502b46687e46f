/*
 * Follows a player from the level map through the level pop-up and the tip into a match, and along
 * the ways back out. The tests act through taps and the back key, then compare the scene, the
 * saved lives and the analytics. A life is expected to go when the match begins, not at the
 * pop-up, on the tip or after a failed load. Buttons belong to the map now on screen, so a test
 * calls openMap before it asks for one.
 */
#include <fstream>

#include "Classes/GVGameScene/GVGameScene.h"
#include "Classes/GVGameScene/GVLevelManager.h"
#include "Classes/menu/GVGameModeScene.h"
#include "Classes/menu/GVMenuScene.h"
#include "MapFixture.h"

namespace gorvel {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;
using LevelStart = MapFixture;

int lives() {
    return saved().get(keys::remainingLives);
}

TEST_F(LevelStart, CostsOneLifeHoweverOftenSkipIsTouched) {
    // Levels count from 0 and a place has ten of them. 77 / 10 = 7 and 77 % 10 = 7, both shown
    // from 1, which gives level 8 of place 8.
    reach(77);
    openMap();
    tapOnMap(button(77));
    EXPECT_TRUE(game.showsText("Level - 8\nCinema theater "));
    game.tap(playButton);
    game.run(0.5s);
    game.screenshot("map-tip");
    EXPECT_THAT(game.texts(), Contains(StartsWith("TIP: ")));
    EXPECT_EQ(analyticsEvents(game).back(),
              (AnalyticsEvent{"Game Selection", "Arcade",
                              "EnvironMent Name Cinema theater & Environment Number 8"}));
    // Play has been tapped and the tip is up, yet no life has gone.
    EXPECT_EQ(lives(), 5);

    // The point is worked out beforehand because both touches fall within one frame, before a step
    // could take the tip away. A start for each touch would leave 3 lives instead of 4.
    const Point skip = screenCentre(*game.find(skipButton));
    game.inFrame([&] {
        for (int touch = 0; touch < 2; ++touch) {
            input().touchDown(skip);
            input().touchUp(skip);
        }
    });
    EXPECT_TRUE(game.the<GVGameScene>());
    EXPECT_EQ(GVLevelManager::sharedManager()->levelIndex, 77);
    EXPECT_EQ(lives(), 4);

    openMap();
    EXPECT_TRUE(inView(77));
}

TEST_F(LevelStart, ADamagedLevelFileCostsNoLife) {
    openMap();
    game.tap(button(0));
    game.tap(playButton);
    // The damage is done only now, with the tip already open, so that it is the skip that meets
    // it. The test's folder comes first in the search paths, and the unclosed tag cannot be
    // parsed.
    std::filesystem::create_directories(game.folder / "DataPlist");
    std::ofstream(game.folder.path() / LevelFile::path) << "<plist>";
    game.files->setSearchPaths({game.folder.path(), "IPADNormal"});

    game.tap(skipButton);
    EXPECT_TRUE(map());
    EXPECT_EQ(lives(), 5);
    EXPECT_EQ(game.device.messageBoxes.size(), 1u);
    // The file is still broken, so this time opening the map is expected to end at the mode
    // selection.
    openMap();
    EXPECT_TRUE(game.the<GVGameModeScene>());
    EXPECT_FALSE(game.takeErrors().empty());
}

TEST_F(LevelStart, TheBackKeyLeavesTheTipForNothing) {
    openMap();
    game.tap(button(0));
    // The cross is noted while the pop-up is uncovered. Tapping that bare point later shows
    // whether the tip lets touches through to what lies under it.
    const Point close = screenCentre(*game.find(closeButton));
    game.tap(playButton);
    game.tap(close);
    EXPECT_TRUE(game.shows(playButton)) << "The pop-up under the tip was touched";
    game.pressBack();
    game.step();
    EXPECT_TRUE(game.the<GVGameModeScene>());
    EXPECT_EQ(lives(), 5);
}

TEST_F(LevelStart, WithoutALifeLeadsBackOrToTheStore) {
    for (const char* exit :
         {"GameScene/Popups/store_btn.PNG", "GameScene/Popups/No energy/Ask a friend btn.PNG"}) {
        // The first round takes all 5 lives. In the second none are left, so it takes 0.
        hub().decreaseLife(lives());
        openMap();
        game.log.clear();
        game.tap(button(0));
        game.tap(playButton);
        game.screenshot("map-no-energy");
        EXPECT_THAT(analyticsEvents(game), IsEmpty());

        game.tap(closeButton);
        EXPECT_FALSE(game.showsText("RECHARGING ENERGY..."));
        // Closing the energy pop-up leaves the level's pop-up open, and that one must still cover
        // the back button. Play then brings the energy pop-up up again for the exit.
        game.tap(map()->backButton);
        ASSERT_TRUE(map()) << "The map under the pop-up was touched";
        game.tap(playButton);
        game.tap(exit);
        ASSERT_TRUE(game.the<GVMenuScene>());
        game.run(1s);
        EXPECT_EQ(currentScene(), SceneNumber::store);
        EXPECT_EQ(lives(), 0);
    }
}

TEST_F(LevelStart, ThePopUpShowsThePlacesBinsAndGivesTheMapBack) {
    reach(40);
    game.sandbox->setOnline(false);
    openMap();
    // First and last levels of places, where a slip by one would show: 39 is level 10 of the
    // fourth place, 40 is level 1 of the fifth.
    const std::tuple<int, const char*, const char*> cases[]{
        {9, "Level - 10\nHome ", "plastic_bin"},
        {20, "Level - 1\nAmusement park ", "plastic_bin"},
        {39, "Level - 10\nHospital ", "Purple Bin"},
        {40, "Level - 1\nOffice ", "Yellow Bin"},
    };
    for (const auto& [level, title, bin] : cases) {
        tapOnMap(button(level));
        EXPECT_TRUE(game.showsText(title));
        EXPECT_TRUE(game.shows(fmt::format("GameScene/levelDescription/{}.png", bin)));
        EXPECT_TRUE(game.showsText("Please Connect To Internet To Access Your Facebook Friend Score"));
        game.screenshot(fmt::format("map-level-{}", level));
        game.tap(closeButton);
    }
    tapOnMap(button(41));
    EXPECT_FALSE(game.shows(playButton)) << "A closed level opened";

    tapOnMap(button(0));
    for (int swipe = 0; swipe < 3; ++swipe) game.drag(screen().at(0.5, 0.42), screen().at(0.5, 0.7));
    game.run(2s);
    EXPECT_TRUE(game.shows("GameScene/levelDescription/food_bin.png"));
    game.screenshot("map-level-scrolled");
}

TEST_F(LevelStart, TheEnergyButtonFollowsTheLivesAndOpensTheStoreUnlessFull) {
    // Searches afresh at each call, since openMap builds new nodes and the bars change with the
    // lives.
    const auto bars = [this] { return game.findAll(mapPicture("energy_bar.png")); };
    openMap();
    EXPECT_EQ(bars().size(), 5u);
    game.tap(map()->energyButton);
    ASSERT_TRUE(map());

    // 5 - 4 leaves one life, whose bar turns red.
    hub().decreaseLife(4);
    openMap();
    ASSERT_EQ(bars().size(), 1u);
    EXPECT_EQ(bars()[0]->color(), colors::red);
    game.screenshot("map-last-life");
    // Moving the clock on by 900 brings one life back. The open map has to notice this by itself
    // and turn the bar white again.
    game.world.time += 900;
    game.run(2s);
    ASSERT_EQ(bars().size(), 2u);
    EXPECT_EQ(bars()[0]->color(), colors::white);

    game.tap(map()->energyButton);
    game.run(1s);
    EXPECT_EQ(currentScene(), SceneNumber::store);
}

}  // namespace
}  // namespace gorvel
