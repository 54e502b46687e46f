/*
 * Plays the map against a scripted server and checks what it shows of the player's friends:
 * pictures on the road, leaders on the billboards and score cards in a level's pop-up. Small
 * builders write the server's JSON, broken entries included, and the fixture reads back texts,
 * cards and requests. Several tests hold a reply, change something and then release it; while one
 * is held, game.waitsForReplies has to be off so that the game runs on without it.
 */
#include <fmt/ranges.h>

#include "MapFixture.h"
#include "driver/ScriptedServer.h"
#include "support/PlayersFiles.h"

namespace gorvel {
namespace {

using testing::ElementsAre;

constexpr std::string_view invitation = "Increase Your Score to add Yourself in LeaderBoard";
constexpr std::string_view nobodyPlayed = "NO FACEBOOK FRIEND PLAYED THIS LEVEL YET..";

constexpr std::string_view card = "GameScene/levelDescription/friends_profile_box.png";

// Of the sample friends, those of ids 9000000002 to 9000000005.
std::string leader(std::string_view name, int total, int sampleFriend = 2) {
    // The last digit completes the id, so sampleFriend must be a single digit: 2 gives 9000000002.
    // Doubled braces are fmt's way of writing one brace.
    return fmt::format(R"({{"user_id":8,"total_score":{},"facebook_id":900000000{},"name":"{}"}})", total,
                       sampleFriend, name);
}

// Nothing is checked here, so tests can pass levels and scores that no real player has.
std::string player(int userId, std::string_view name, int levelId, int score) {
    return fmt::format(R"({{"user_id":{},"name":"{}","level_id":{},"score":{},"avatar":""}})", userId, name,
                       levelId, score);
}

std::string friendsReply(const std::vector<std::string>& players, std::string_view boards = "") {
    // Both arguments go in as raw JSON, which lets a test slip in an entry such as "{}". The
    // boards are members of an object, without its braces, and "freind_level_score" is spelt as
    // the reply has it.
    return fmt::format(R"({{"responseMsg":{{"leader_board":{{{}}},"freind_level_score":[{}]}}}})", boards,
                       fmt::join(players, ","));
}

class MapFriends : public MapFixture {
protected:
    void openLoggedIn() {
        reach(40);
        logIn(game);
        openMap();
        // Gives the replies about friends time to arrive and be shown on the map.
        game.run(0.5s);
    }

    // Levels count from 0 here but from 1 in the server's level_id, so level_id 7 is found as 6.
    std::vector<int> levelsWithFriends() const {
        std::vector<int> levels;
        for (const GVUIButton* level : map()->levelButtons) {
            if (level->friendPictureAdded) levels.push_back(level->level);
        }
        return levels;
    }

    // Shown or not.
    static std::size_t cardsMade() {
        std::size_t count = 0;
        // Walks the whole tree under the stage, hidden nodes included, and knows a card by its
        // background picture.
        const std::function<void(const Node&)> visit = [&](const Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            if (sprite && sprite->picture() == card) ++count;
            for (const Node* child : node.children()) visit(*child);
        };
        visit(director().stage());
        return count;
    }

    // Counts every request since the server was made, so a test compares two readings.
    std::size_t pictureRequests() const { return server.requests(ScriptedServer::pictures).size(); }

    std::vector<std::string> namesOnCards() const {
        auto names = game.texts();
        // A card shows at most nine letters of a name and then three dots, even after a short one:
        // "Finn...". The line for a level nobody played ends in two dots and so is not taken for a
        // name.
        std::erase_if(names, [](const auto& text) { return !text.ends_with("...") || text == "Loading..."; });
        return names;
    }

    ScriptedServer server;
};

TEST_F(MapFriends, OfflineAndLoggedOutTheBillboardsSaySo) {
    game.sandbox->setOnline(false);
    openMap();
    EXPECT_TRUE(game.showsText("Please Connect To Internet To Access LeaderBoard"));
    game.screenshot("map-billboard-offline");

    game.sandbox->setOnline(true);
    // Opened anew, because the billboards of the first map were made while offline.
    openMap();
    EXPECT_TRUE(game.shows("MenuScene/MainScene/facebook_login.png"));
    game.tap(button(0));
    EXPECT_TRUE(game.showsText("Connect To FaceBook To Access Your Facebook Friend Score"));
    game.screenshot("map-friends-logged-out");
}

TEST_F(MapFriends, AreOnTheBillboardsTheRoadAndTheLevelPopUp) {
    openLoggedIn();
    EXPECT_THAT(levelsWithFriends(), ElementsAre(2, 7, 16, 33));
    EXPECT_TRUE(game.showsText("High Score:"));
    game.screenshot("map-billboard-leader");

    tapOnMap(button(0));
    game.run(0.2s);
    EXPECT_THAT(namesOnCards(), ElementsAre("Sample Bo...", "Sample Al...", "Sample Jo..."));
    game.screenshot("map-friends-scores");
    // Three cards fit on view at first; this drag along the row brings in the fourth friend.
    game.drag(screen().at(0.8, 0.06), screen().at(0.2, 0.06));
    game.run(2s);
    EXPECT_TRUE(game.showsText("Sample Vi..."));
    game.tap(closeButton);
    EXPECT_THAT(namesOnCards(), ElementsAre());

    tapOnMap(button(40));
    game.run(0.2s);
    EXPECT_TRUE(game.showsText(nobodyPlayed));
    game.screenshot("map-friends-none");
    game.tap(closeButton);
    scrollTo(map()->billboards[5]);
    EXPECT_TRUE(game.showsText(invitation));
    game.screenshot("map-billboard-empty");

    for (int tap = 0; tap < 2; ++tap) tapOnMap(map()->billboards[0]);
    EXPECT_TRUE(game.showsText("Sample Vi..."));
    EXPECT_EQ(game.findAll(mapPicture("photo_circle.png")).size(), 1u);
    game.screenshot("map-billboard-next-leader");
}

// As with --data-dir on a folder whose pictures folder holds older photos of the player's, more of them
// than the game's budget for its own.
TEST_F(MapFriends, PicturesLeaveThePlayersOwnBesideThemAsTheyAre) {
    PlayersFiles mine(files().writableFolder());
    // Ten files of 4 MiB make 40 MiB, so a clean-up that counted the player's files against the
    // game's budget would have reason to delete some.
    for (int photo = 0; photo < 10; ++photo) {
        mine.add(fmt::format("photo-{}.jpg", photo), fmt::format("photo {}", photo), std::uintmax_t{4} << 20);
    }
    const auto before = mine.now();
    openLoggedIn();
    tapOnMap(button(0));
    game.run(0.2s);
    EXPECT_THAT(mine.now(), testing::IsSupersetOf(before));
    // Shows that the game did store files of its own; without that, the check above would prove
    // nothing.
    EXPECT_GT(mine.now().size(), before.size());
}

// The reply mixes in what must be passed over: a maxKeyValue of two billion, an entry without id
// or score, a stranger whose id ends in 8 and so is not among the sample friends, and a board "10"
// although the billboards run from 0 to 9.
TEST_F(MapFriends, ABillboardCyclesThroughItsOwnLeadersWhateverElseTheReplyHolds) {
    // A leader is shown once, and only one who was asked about.
    const std::string boards = fmt::format(
        R"("maxKeyValue":2000000000,"0":[{},{{"name":"Broken"}},{},{},{}],"1":[{},{},{}],"10":[{}])",
        leader("Ann", 30), leader("Ben", 20, 3), leader("Ann", 25), leader("Stranger", 25, 8),
        leader("Cy", 0), leader("Di", 9, 3), leader("Ed", 8, 4), leader("Flo", 7, 5));
    server.reply("leaderboard.getEnvironment",
                 friendsReply({player(1, "Me", 3, 1), player(2, "A", 7, 1), player(3, "B", 7, 1),
                               player(4, "C", -4, 1), player(5, "D", 101, 1), "{}"},
                              boards));
    openLoggedIn();
    EXPECT_THAT(levelsWithFriends(), ElementsAre(0, 6));

    for (const char* name : {"Ann...", "Ben...", "Ann...", "Ann...", "Ben..."}) {
        tapOnMap(map()->billboards[0]);
        EXPECT_TRUE(game.showsText(name)) << name;
    }
    tapOnMap(map()->billboards[1]);
    EXPECT_TRUE(game.showsText(invitation));
    EXPECT_FALSE(game.showsText("Di..."));
}

TEST_F(MapFriends, CardsAreRankedAndAWrongReplyShowsNone) {
    server.reply(ScriptedServer::pictures, "no picture");
    server.reply("user.getFriendsLevelScore",
                 friendsReply({player(2, "Finn", 1, 120), player(3, "Nil", 1, 0), player(4, "Less", 1, -5),
                               player(5, "Bartholomew", 1, 300)}));
    // Cards go by score, not by the order of the reply: 300 comes before 120, and scores of zero
    // or less get no card.
    openLoggedIn();
    game.tap(button(0));
    game.run(0.2s);
    EXPECT_THAT(namesOnCards(), ElementsAre("Bartholom...", "Finn..."));
    game.tap(closeButton);

    // One entry without its fields spoils the whole reply: even Finn, whose entry is good, gets no
    // card, and the pop-up stays at "Loading...".
    server.reply("user.getFriendsLevelScore", friendsReply({player(2, "Finn", 1, 120), "{}"}));
    game.tap(button(0));
    game.run(0.2s);
    EXPECT_THAT(namesOnCards(), ElementsAre());
    EXPECT_TRUE(game.showsText("Loading..."));
}

// Of a reply as long as the HTTP client takes, only as many friends are read as the request named, and
// only those on view, or scrolled to, get a card and a picture.
TEST_F(MapFriends, AFloodOfScoresCostsNoMoreThanTheCardsOnView) {
    constexpr int named = 500;
    // Every picture fails, so a card that asked again after a failure would push the request count
    // above the card count.
    server.reply(ScriptedServer::pictures, "", 404);
    server.reply("user.getFriendsLevelScore", friendsFlood(60'000));
    reach(40);
    logIn(game);
    openMap();
    game.run(0.5s);
    // After the loading screen's refresh, which brings the sample account's own friends.
    saved().set(keys::friendIds, friendIdList(named));
    // Opening the map has already fetched pictures, which must not be counted as the cards' own.
    const std::size_t picturesBefore = pictureRequests();

    tapOnMap(button(0));
    game.run(0.2s);
    // Four cards for 500 readable scores: the rest are made when scrolling brings them near.
    EXPECT_EQ(cardsMade(), 4u);
    EXPECT_EQ(pictureRequests() - picturesBefore, 4u);
    EXPECT_TRUE(game.showsText(std::to_string(named)));
    EXPECT_FALSE(game.showsText(std::to_string(named + 1)));

    for (int flick = 0; flick < 3; ++flick) game.drag(screen().at(0.8, 0.06), screen().at(0.2, 0.06));
    game.run(2s);
    EXPECT_GT(cardsMade(), 4u);
    EXPECT_LT(cardsMade(), 40u);
    // One request per card ever made, including cards that have been scrolled past.
    EXPECT_EQ(pictureRequests() - picturesBefore, cardsMade());
}

// The start's refresh of the friend list may land while the map's requests about friends are under way.
TEST_F(MapFriends, AReplyIsReadByTheIdsThatItsRequestNamedWhateverTheListBecomesMeanwhile) {
    openLoggedIn();
    // Logging in and opening the map once have already sent such requests, so the wait below is
    // for one more than this.
    const std::size_t asked = server.requests("leaderboard.getEnvironment").size();
    // The top level that the device has: on its reply the leaderboards are asked for.
    server.reply("user.getUserInfo", R"({"responseMsg":{"user_info":{"current_level":41}}})");
    for (const char* method : {"user.getUserInfo", "leaderboard.getEnvironment", "user.getFriendsLevelScore"})
        server.hold(method);
    game.waitsForReplies = false;
    openMap();
    // One step takes that reply in.
    server.release("user.getUserInfo");
    // Waiting is switched on for just this step, so that the released reply is taken in; left on,
    // the game would wait for the replies still held.
    game.waitsForReplies = true;
    game.step();
    game.waitsForReplies = false;
    // The request must have gone out with the full friend list before the list is cut down, or the
    // test would not show which ids are used.
    ASSERT_TRUE(server.awaitRequests("leaderboard.getEnvironment", asked + 1));
    tapOnMap(button(0));

    // The refresh leaves one of the four friends.
    saved().set(keys::friendIds, "9000000005");
    // Both replies now arrive after the list has shrunk to one friend. Read by the new list, they
    // would lose the other three.
    server.release("leaderboard.getEnvironment");
    server.release("user.getFriendsLevelScore");
    game.waitsForReplies = true;
    game.run(0.2s);
    EXPECT_THAT(levelsWithFriends(), ElementsAre(2, 7, 16, 33));
    EXPECT_THAT(namesOnCards(), ElementsAre("Sample Bo...", "Sample Al...", "Sample Jo..."));
}

TEST_F(MapFriends, LateScoresDoNotReachAnotherLevelsPopUp) {
    openLoggedIn();
    server.hold("user.getFriendsLevelScore");
    game.waitsForReplies = false;
    // Leaves two unanswered requests behind closed pop-ups: one for a level where friends have
    // scores and one for the level opened again below.
    for (const int level : {0, 40}) {
        tapOnMap(button(level));
        game.tap(closeButton);
    }
    tapOnMap(button(40));
    server.release("user.getFriendsLevelScore");
    game.waitsForReplies = true;
    game.run(0.2s);
    EXPECT_THAT(namesOnCards(), ElementsAre());
    // The older reply for the same level must not add the line a second time.
    EXPECT_EQ(std::ranges::count(game.texts(), nobodyPlayed), 1);
}

TEST_F(MapFriends, ALoginThatComesToNothingGivesTheMapBack) {
    // The map is looked up anew on each use, since a login attempt may have replaced it. A failed
    // ASSERT leaves this lambda but not the test.
    const auto expectPlayable = [this] {
        ASSERT_TRUE(map());
        game.tap(button(0));
        EXPECT_TRUE(game.shows(playButton));
        game.tap(closeButton);
        EXPECT_TRUE(map()->backButton->isEnabled());
    };
    const auto tapLogin = [this] { game.tap(map()->billboards[0]->loginButton); };
    openMap();

    game.sandbox->setOnline(false);
    tapLogin();
    game.tap("GameScene/PauseScreen/Cross_btn.PNG");
    expectPlayable();

    game.sandbox->setOnline(true);
    tapLogin();
    answerSheet(game, "Cancel");
    game.run(1.5s);
    expectPlayable();

    server.hold("user.login");
    game.waitsForReplies = false;
    tapLogin();
    answerSheet(game, "Log in");
    game.pressBack();
    // Neither the back key nor a reply ends the wait, so the login has to give up by itself within
    // these 46 seconds.
    game.run(46s);
    expectPlayable();
    server.release("user.login");
}

}  // namespace
}  // namespace gorvel
