/*
 * Checks how the progress on the device and the progress on the server are brought together when a
 * logged-in player opens the map. A test scripts the reply to user.getUserInfo, opens the map,
 * which sends the request, and compares the saved levels and the requests that the server
 * received. The account decides the outcome: the same one merges, another one replaces what the
 * device holds. A script has to be in place before openMap, or the map would ask too early.
 */
#include <fmt/ranges.h>

#include "MapFixture.h"
#include "driver/ScriptedServer.h"

namespace gorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What the device holds for one level. SavedLevel{} is a closed level without a score and
// SavedLevel{true} an open one. Comparison and printing let the matchers show whole levels when a
// test fails.
struct SavedLevel {
    bool open;
    int score;
    int stars;

    friend bool operator==(const SavedLevel&, const SavedLevel&) = default;
    friend std::ostream& operator<<(std::ostream& stream, const SavedLevel& level) {
        return stream << level.open << '/' << level.score << '/' << level.stars;
    }
};

SavedLevel savedLevel(int level) {
    return {saved().get(keys::levelUnlocked(level)), saved().get(keys::bestScore(level)),
            saved().get(keys::starCount(level))};
}

std::vector<SavedLevel> savedLevels(int count = levelCount) {
    std::vector<SavedLevel> levels;
    for (int level = 0; level < count; ++level) levels.push_back(savedLevel(level));
    return levels;
}

// Both parts go into the JSON as they are, so a test can pass a quoted number or a broken entry.
// The levels are separated by commas and start at level 0. Doubled braces are fmt's way of writing
// a single one.
std::string userInfo(std::string_view currentLevel, std::string_view levels) {
    return fmt::format(R"({{"responseMsg":{{"user_info":{{"current_level":{}}},"level_based_score":[{}]}}}})",
                       currentLevel, levels);
}

class MapSync : public MapFixture {
protected:
    // The login and the reply come first because openMap sends the request. An ASSERT only leaves
    // this function, so a caller goes on after a failure here.
    void syncWith(std::string reply) {
        logIn(game);
        server.reply("user.getUserInfo", std::move(reply));
        openMap();
        game.run(1.5s);
        ASSERT_TRUE(map());
    }

    ScriptedServer server;
};

TEST_F(MapSync, ProgressFollowsTheLoginToAnEmptyDevice) {
    reach(23);
    logIn(game);
    openMap();
    game.run(1s);
    const auto progress = savedLevels();

    // No reply is scripted in this test, so the server has to give back what the first map sent
    // it.
    game.moveToEmptyDevice();
    openMap();
    game.tap(map()->billboards[0]->loginButton);
    answerSheet(game, "Log in");
    game.run(4s);
    ASSERT_TRUE(map());
    EXPECT_EQ(savedLevels(), progress);
    EXPECT_EQ(map()->markerMonkey->parent(), button(23));
    EXPECT_TRUE(inView(23));
}

TEST_F(MapSync, TheSameAccountKeepsTheBetterOfEach) {
    reach(3);
    // The device starts with 100/1, 101/2 and 102/3. Score and stars are chosen separately: 50/3
    // against 100/1 gives 100/3, and 900/1 against 101/2 gives 900/2. A score of -1 means unplayed
    // and leaves level 2 as it was, and level 4 closed although the top level becomes 5.
    syncWith(userInfo("5", R"({"score":50,"star_count":3},{"score":900,"star_count":1},
        {"score":-1,"star_count":""},{"score":40,"star_count":2},{"score":-1,"star_count":0})"));
    EXPECT_THAT(savedLevels(7),
                ElementsAre(SavedLevel{true, 100, 3}, SavedLevel{true, 900, 2}, SavedLevel{true, 102, 3},
                            SavedLevel{true, 40, 2}, SavedLevel{}, SavedLevel{true}, SavedLevel{}));
    EXPECT_EQ(saved().get(keys::topLevel), 5);
    EXPECT_TRUE(button(5)->isUnlocked);
}

TEST_F(MapSync, AnotherAccountReplacesEverythingAndInheritsNothing) {
    reach(30);
    // An id that differs from the account logging in makes the device's progress somebody else's.
    saved().set(keys::previousUserId, 77);
    syncWith(userInfo("2", R"({"score":5,"star_count":1},{"score":6,"star_count":1})"));

    std::vector<SavedLevel> expected{{true, 5, 1}, {true, 6, 1}, {true}};
    // The resize fills the rest with closed levels, so anything left of the 30 old ones would
    // show.
    expected.resize(levelCount);
    EXPECT_EQ(savedLevels(), expected);
    EXPECT_EQ(saved().get(keys::topLevel), 2);
    EXPECT_EQ(saved().get(keys::previousUserId), saved().get(keys::userId));
    // Two levels lie below the new top level, and one score is sent for each.
    EXPECT_EQ(server.requests("score.save").size(), 2u);
    EXPECT_TRUE(inView(2));
}

TEST_F(MapSync, AWrongReplyChangesNothing) {
    reach(6);
    saved().set(keys::previousUserId, 77);
    const auto progress = savedLevels();
    // The last two replies begin with a valid entry. A sync that wrote while it was still reading
    // would leave the score 5 on level 0.
    for (const std::string& reply :
         {std::string(), std::string("<html>"), std::string(R"({"responseMsg":[]})"), userInfo(R"("9")", ""),
          userInfo("3", R"({"score":5,"star_count":1},{"score":"5","star_count":1})"),
          userInfo("3", R"({"score":5,"star_count":1},{"score":5})")}) {
        syncWith(reply);
        EXPECT_EQ(savedLevels(), progress) << reply;
        EXPECT_EQ(saved().get(keys::topLevel), 6) << reply;
    }
}

TEST_F(MapSync, AfterAFailedFirstSyncNothingIsUploadedAndTheNextMapTriesAgain) {
    reach(30);
    saved().set(keys::previousUserId, 77);
    // Good enough for the top-level check, but not for the sync.
    syncWith(userInfo("2", R"({"score":5})"));
    // Sending now would put the previous player's thirty levels into this account.
    EXPECT_THAT(server.requests("score.save"), IsEmpty());
    EXPECT_THAT(server.requests("user.saveUserInfo"), IsEmpty());
    EXPECT_EQ(server.requests("leaderboard.getEnvironment").size(), 1u);

    server.reply("user.getUserInfo", userInfo("2", R"({"score":5,"star_count":1})"));
    openMap();
    game.run(1.5s);
    EXPECT_EQ(saved().get(keys::topLevel), 2);
    EXPECT_EQ(server.requests("score.save").size(), 2u);
}

TEST_F(MapSync, GoesNoFurtherThanTheLastLevel) {
    // More entries than levels, a top level far too high and nine stars. They end as level 99 and
    // 3 stars, while the score still fits an int and is kept.
    const std::vector<std::string> levels(150, R"({"score":2000000000,"star_count":9})");
    syncWith(userInfo("2000000000", fmt::format("{}", fmt::join(levels, ","))));
    EXPECT_EQ(saved().get(keys::topLevel), 99);
    EXPECT_EQ(savedLevel(99), (SavedLevel{true, 2000000000, 3}));
    EXPECT_EQ(savedLevel(100), SavedLevel{});
}

TEST_F(MapSync, TheTopLevelIsSentOnlyWhenTheDeviceIsAhead) {
    reach(5);
    logIn(game);
    // With the first sync marked as done, the levels are not merged and the top level is simply
    // compared. A reply of 6 sends nothing, and a reply of 5, equal to the device's, does.
    saved().set(keys::firstSyncDue, false);
    server.reply("user.getUserInfo", userInfo("6", ""));
    openMap();
    EXPECT_THAT(server.requests("user.saveUserInfo"), IsEmpty());

    server.reply("user.getUserInfo", userInfo("5", ""));
    openMap();
    ASSERT_EQ(server.requests("user.saveUserInfo").size(), 1u);
    EXPECT_EQ(server.requests("user.saveUserInfo")[0]["current_level"], "5");
    // Scores go out on both openings, five levels each time, whatever happens to the top level.
    EXPECT_EQ(server.requests("score.save").size(), 2 * 5u);
    EXPECT_EQ(server.requests("leaderboard.getEnvironment").size(), 2u);
}

TEST_F(MapSync, ASilentServerHoldsNothingUpAndItsLateReplyIsDropped) {
    reach(2);
    logIn(game);
    game.openMenu();
    server.reply("user.getUserInfo", userInfo("50", ""));
    server.hold("user.getUserInfo");
    server.hold("user.getFriendsLevelScore");
    // The game must run on without its replies here, or the held requests would stop the test
    // itself.
    game.waitsForReplies = false;
    openMap();
    ASSERT_TRUE(server.awaitRequests("user.getUserInfo"));
    EXPECT_TRUE(game.showsText("Loading..."));
    game.screenshot("map-billboard-waiting");

    game.tap(button(2));
    game.screenshot("map-friends-waiting");
    game.tap(playButton);
    // The player has already left the map for the tip. The late 50 must not raise the top level
    // from 2, nor take the tip away.
    server.release("user.getUserInfo");
    server.release("user.getFriendsLevelScore");
    game.waitsForReplies = true;
    game.run(2s);
    EXPECT_TRUE(game.shows(skipButton));
    EXPECT_EQ(saved().get(keys::topLevel), 2);
    EXPECT_THAT(server.requests("score.save"), IsEmpty());
}

}  // namespace
}  // namespace gorvel
