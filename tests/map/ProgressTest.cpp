/*
 * Checks what the map makes of the saved progress whenever it opens: gates, marker, rating offer,
 * achievements and score totals. The tests write the saved values, mostly through reach, and then
 * call openMap, because a map reads them while it is built. The map also writes back, for instance
 * a corrected top level or the totals, so a second opening often has a different result from the
 * first.
 */
#include <climits>

#include "Classes/app/Wallet.h"
#include "MapFixture.h"
#include "services/Services.h"

namespace gorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using MapProgress = MapFixture;

TEST_F(MapProgress, AFreshMapFollowsTheInterstitialWithOneOpenLevel) {
    game.openMenu();
    game.inFrame([] { director().replaceScene(GVLoadingScene::createScene()); });
    // The map must be absent after 0.9 s and present after 1.1 s, which pins down how long the
    // loading scene stays.
    game.run(0.9s);
    game.screenshot("map-loading");
    EXPECT_FALSE(map());
    game.run(0.2s);
    ASSERT_TRUE(map());
    game.screenshot("map-fresh");

    EXPECT_EQ(std::ranges::count_if(map()->levelButtons, &GVUIButton::isUnlocked), 1);
    EXPECT_TRUE(saved().get(keys::levelUnlocked(0)));
    EXPECT_EQ(map()->markerMonkey->parent(), button(0));
    EXPECT_FALSE(button(0)->starsShown);
    EXPECT_EQ(map()->scrollView->offset(), 0);
    EXPECT_THAT(reportedAchievements(game), IsEmpty());
}

TEST_F(MapProgress, TheMarkerJumpsOnceThroughTheOpenedGate) {
    // Level 9 is the last of the first place, so the gate behind it is still shut.
    reach(9);
    openMap();
    scrollTo(map()->gates[0]);
    EXPECT_EQ(map()->gates[0]->picture(), mapPicture("gate_closed.png"));
    game.screenshot("map-gate-closed");

    reach(10);
    // reach has put the marker on 10 as well. Setting it back to 9 acts as if the map had not been
    // seen since level 9 was won, and that difference starts the jump.
    saved().set(keys::markerLevel, 9);
    openMap();
    EXPECT_EQ(map()->gates[0]->picture(), mapPicture("gate_open.png"));
    EXPECT_EQ(map()->gates[1]->picture(), mapPicture("gate_closed.png"));
    EXPECT_EQ(map()->markerMonkey->parent(), button(9));
    EXPECT_TRUE(inView(9) && inView(10));
    game.run(0.5s);
    game.screenshot("map-marker-leaving");
    game.run(0.9s);
    EXPECT_EQ(map()->markerMonkey->parent(), button(10));
    EXPECT_EQ(map()->markerMonkey->animation(), "animation2");
    game.screenshot("map-marker-arriving");
    game.run(3s);
    EXPECT_EQ(map()->markerMonkey->animation(), "Idle");

    // The jump has been saved by now, so this map starts with the marker on 10.
    openMap();
    EXPECT_EQ(map()->markerMonkey->parent(), button(10));
    EXPECT_TRUE(inView(10));
}

TEST_F(MapProgress, SavedLevelsBeyondTheMapPutTheMarkerOnItsEnds) {
    reach(99);
    // The map has levels 0 to 99. Stored values outside are brought to the nearer end, and the top
    // level is also saved corrected.
    for (const auto& [stored, shown] : {std::pair{100, 99}, {-7, 0}, {5000, 99}}) {
        saved().set(keys::topLevel, stored);
        saved().set(keys::markerLevel, stored);
        openMap();
        EXPECT_EQ(map()->markerMonkey->parent(), button(shown));
        EXPECT_EQ(saved().get(keys::topLevel), shown);
    }
}

TEST_F(MapProgress, RatingIsOfferedEveryFifthLevelWithAPowerUpEveryTenth) {
    const auto powerUps = [] {
        int total = 0;
        for (int kind = 1; kind <= 4; ++kind) total += wallet::count(powerUpStock(PowerUp{kind}));
        return total;
    };
    const auto offeredAt = [this](int top) {
        reach(top);
        // This has to follow reach, which marks the game as rated.
        saved().set(keys::gameRated, false);
        openMap();
        return game.showsText("RATE US");
    };
    services().settings.storePageUrl = "https://store.example/gorvel";

    // The top level counts from 0, so 4 is the fifth level and 9 the tenth. The stock stays at 12
    // on the fifth and grows to 13 on the tenth.
    EXPECT_FALSE(offeredAt(3));
    ASSERT_TRUE(offeredAt(4));
    game.screenshot("map-rate-us");
    EXPECT_EQ(powerUps(), 12);
    game.tap(button(0));
    EXPECT_FALSE(game.shows(playButton));
    game.tap("MenuScene/RateUsPopup/Later_btn.PNG");
    EXPECT_FALSE(saved().get(keys::gameRated));
    game.tap(button(0));
    EXPECT_TRUE(game.shows(playButton));

    EXPECT_FALSE(offeredAt(8));
    ASSERT_TRUE(offeredAt(9));
    EXPECT_EQ(powerUps(), 13);
    game.tap("MenuScene/RateUsPopup/Now_btn.PNG");
    EXPECT_THAT(game.device.openedUrls, ElementsAre("https://store.example/gorvel"));
    EXPECT_EQ(analyticsEvents(game).back(), (AnalyticsEvent{"Settings", "Rate Us"}));
    EXPECT_TRUE(saved().get(keys::gameRated));

    // As if the last offer had been made at level 94. The one at 99 goes unanswered, so the game
    // is still unrated, yet the same level must not bring it twice.
    saved().set(keys::gameRatingLevel, 94);
    EXPECT_TRUE(offeredAt(99));
    openMap();
    EXPECT_FALSE(game.showsText("RATE US"));
}

TEST_F(MapProgress, RatingInABuildWithoutAStorePageIsOfferedAgain) {
    services().settings.storePageUrl = "";
    reach(9);
    saved().set(keys::gameRated, false);
    for (int offer = 0; offer < 2; ++offer) {
        // With no page to open, Now must count neither as a rating nor as an offer made, so the
        // same level offers again.
        openMap();
        ASSERT_TRUE(game.showsText("RATE US"));
        game.tap("MenuScene/RateUsPopup/Now_btn.PNG");
    }
    EXPECT_THAT(game.device.openedUrls, IsEmpty());
    EXPECT_FALSE(saved().get(keys::gameRated));
}

TEST_F(MapProgress, EachAchievementIsReportedOnce) {
    // Pairs of top level and the achievements expected there. Most thresholds are preceded by the
    // level just below, and 99 comes twice to show that nothing is repeated.
    const std::pair<int, std::vector<int>> steps[]{{3, {}},  {4, {1}},  {16, {2}}, {24, {}},   {25, {5}},
                                                   {49, {}}, {50, {6}}, {98, {}},  {99, {10}}, {99, {}}};
    for (const auto& [top, reported] : steps) {
        reach(top);
        game.log.clear();
        openMap();
        EXPECT_EQ(reportedAchievements(game), reported) << top;
    }
}

TEST_F(MapProgress, ScoresAreTotalledWithoutOverflow) {
    reach(12);
    openMap();
    // reach gives level n the score 100 + n. Levels 0 to 9 make 1045, and 110 + 111 make 221 for
    // the second place.
    EXPECT_EQ(saved().get(keys::environmentScore(0)), 1045);
    EXPECT_EQ(saved().get(keys::environmentScore(1)), 221);
    saved().set(keys::bestScore(0), INT_MAX);
    openMap();
    EXPECT_EQ(saved().get(keys::environmentScore(0)), INT_MAX);
    // One total goes out per opening: 1045 + 221 = 1266 first, then INT_MAX, where a plain sum
    // would have wrapped round.
    EXPECT_THAT(reportedLeaderboardScores(game), ElementsAre(1266, INT_MAX));
}

}  // namespace
}  // namespace gorvel
