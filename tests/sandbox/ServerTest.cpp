/*
 * Talks to the sandbox's game server as the game does, and checks its answers and its memory.
 * Small helpers send requests and pick out the parts compared, mostly for a player who has logged
 * in first. The tests cover progress carried to another device, refused requests, rankings, the
 * server's date and the pictures cached on disk. The last one puts a scripted server in between,
 * which answers some methods itself and can hold a reply back.
 */
#include "Classes/app/Keys.h"
#include "Classes/app/SpriteFromUrl.h"
#include "Classes/app/Urls.h"
#include "driver/Online.h"
#include "driver/ScriptedServer.h"
#include "sandbox/Samples.h"
#include "services/Services.h"

namespace gorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Json saveScore(int levelId, int score, int stars) {
    return askServer(ServerRequest::forPlayer("score.save")
                         .with("level_id", levelId)
                         .with("score", score)
                         .with("star_count", stars));
}

Json userInfo() {
    return askServer(ServerRequest::forPlayer("user.getUserInfo").with("other_user_id", 0));
}

std::string serverDate() {
    return askServer(ServerRequest::anonymous("config.get"))["date_time"].text().value_or("");
}

// Keeps the order of the list, which is the ranking in the tests below. A person without a name
// becomes a question mark, so the entry still counts in a comparison.
std::vector<std::string> namesIn(const Json& people) {
    std::vector<std::string> names;
    for (const Json& person : people.elements()) names.push_back(person["name"].text().value_or("?"));
    return names;
}

// The address for port 0 ends in that single digit, so its length less one is where the port
// starts in an address of the same form. The conversion stops at the first character that is not a
// digit, so a path after the port does no harm.
int serverPort() {
    return std::stoi(services().settings.gameServerBaseUrl.substr(LoopbackServer::originAt(0).size() - 1));
}

TEST(SandboxServer, CarriesTheBestProgressToAnEmptyDevice) {
    Game game;
    logIn(game);
    askServer(ServerRequest::forPlayer("user.saveUserInfo").with("name", "").with("current_level", 6));
    // Score and stars are kept at their best separately: 900 comes from the first call and 3 stars
    // from the second. The third call must lower neither.
    saveScore(1, 900, 2);
    saveScore(1, 400, 3);
    saveScore(1, -1, 1);

    game.moveToEmptyDevice();
    // The empty device has no login, so there is no answer until the player logs in again. What
    // comes back afterwards was therefore kept by the server.
    EXPECT_TRUE(userInfo().isNull());
    logIn(game);
    const Json info = userInfo();
    EXPECT_EQ(info["user_info"]["current_level"].integer(), 6);
    const auto levels = info["level_based_score"].elements();
    ASSERT_EQ(levels.size(), 100);
    // Levels count from 1 and the list from 0, so the first entry is level 1. The second, which
    // was never played, has a score of -1.
    EXPECT_EQ(levels[0]["score"].integer(), 900);
    EXPECT_EQ(levels[0]["star_count"].integer(), 3);
    EXPECT_EQ(levels[1]["score"].integer(), -1);
}

TEST(SandboxServer, RefusesStrangersAndNonsense) {
    Game game;
    // Fetches the raw query and looks at the status alone, because these requests are malformed on
    // purpose.
    const auto statusOf = [](const std::string& query) {
        return fetch(services().settings.gameServerBaseUrl + query).status;
    };
    const std::string key = "applicationKey=" + services().settings.applicationKey;
    EXPECT_EQ(statusOf(key + "&userId=1&accessToken=&methodName=user.getUserInfo"), 401);

    logIn(game);
    const std::string token = "&accessToken=" + saved().get(keys::accessToken);
    // Ends with the token, so the case that appends a 0 sends a token one character too long.
    const std::string player = key + "&userId=1" + token;
    // The first case is valid and shows that the others fail by what they change. 403 answers a
    // wrong application key, 401 a player who cannot be confirmed, 400 a value out of range or not
    // a number, and 404 an unknown method. Level 101 is one past the last, and the long score does
    // not fit an int.
    const std::pair<std::string, int> cases[] = {
        {player + "&methodName=user.getUserInfo", 200},
        {"applicationKey=x&methodName=config.get", 403},
        {key + "&facebook_access_token=guess&methodName=user.login", 401},
        {player + "0&methodName=user.getUserInfo", 401},
        {key + "&userId=2" + token + "&methodName=user.getUserInfo", 401},
        {player + "&level_id=101&score=1&star_count=1&methodName=score.save", 400},
        {player + "&level_id=1&score=99999999999&star_count=1&methodName=score.save", 400},
        {player + "&current_level=3x&methodName=user.saveUserInfo", 400},
        {player + "&methodName=user.delete", 404},
    };
    for (const auto& [query, status] : cases) EXPECT_EQ(statusOf(query), status) << query;
    EXPECT_EQ(fetch(services().settings.facebookGraphBaseUrl + "../../etc/passwd").status, 404);

    game.sandbox->setOnline(false);
    EXPECT_TRUE(userInfo().isNull());
}

TEST(SandboxServer, RanksOnlyTheListedPeopleAndServesTheirPortraits) {
    Game game;
    logIn(game);
    // The highest int on one level and 5 more on another: the total must stop at the highest int
    // and not overflow.
    saveScore(1, std::numeric_limits<int>::max(), 3);
    saveScore(2, 5, 3);
    // The second friend is left out of the list, and so must be missing from every board.
    const std::string ids = fmt::format("{},{},{}", samples::player.socialId, samples::friends[0].socialId,
                                        samples::friends[2].socialId);

    const Json boards = askServer(
        ServerRequest::forPlayer("leaderboard.getEnvironment").with("fbFriendList", ids))["leader_board"];
    EXPECT_THAT(namesIn(boards["0"]), ElementsAre("Sample Me", "Sample Al", "Sample Bo"));
    EXPECT_EQ(boards["0"].elements().at(0)["total_score"].integer(), std::numeric_limits<int>::max());
    EXPECT_THAT(namesIn(boards["1"]), ElementsAre("Sample Al"));
    EXPECT_THAT(namesIn(boards["2"]), IsEmpty());

    const Json scores = askServer(ServerRequest::forPlayer("user.getFriendsLevelScore")
                                      .with("fbFriendList", ids)
                                      .with("level_id", 4))["freind_level_score"];
    ASSERT_THAT(namesIn(scores), ElementsAre("Sample Al"));
    const std::string avatar = scores.elements()[0]["avatar"].text().value_or("");
    EXPECT_EQ(avatar, profilePictureUrl(std::to_string(samples::friends[2].socialId)));
    EXPECT_EQ(fetch(avatar).body, files().read("Sandbox/Crab.png"));
}

TEST(SandboxServer, ItsDateFollowsTheWorld) {
    Game game;
    EXPECT_EQ(serverDate(), "2026-03-10 12:00:00");
    game.world.time += 24 * 3600;
    // No frame is run here; asking about the network is enough for the server to take over the new
    // day.
    services().java->isConnectedToNetwork();
    EXPECT_EQ(serverDate(), "2026-03-11 12:00:00");
    game.world.time += 24 * 3600;
    game.run(1.1s);
    // Time also passes during the run, so just the day is compared.
    EXPECT_THAT(serverDate(), testing::StartsWith("2026-03-12"));
}

TEST(SandboxServer, CachedPicturesDoNotPileUpFromLaunchToLaunch) {
    Game game;
    // Shows the portrait, waits for it and returns how many files are then in the writable folder.
    // The sprite is held until the end, so that it is still there when the reply arrives.
    const auto showPortrait = [&] {
        const Ref<Node> sprite = SpriteFromUrl::create(
            profilePictureUrl(std::to_string(samples::player.socialId)), "Sandbox/Star.png", true);
        game.step();  // The reply,
        game.step();  // and then the picture decoded from it.
        return std::distance(std::filesystem::directory_iterator(files().writableFolder()), {});
    };
    // The player's own, named as a picture from this server would be.
    ASSERT_TRUE(files().write(SpriteFromUrl::nameFromUrl(profilePictureUrl("mine")), "kept"));
    // The player's own file and one cached portrait.
    EXPECT_EQ(showPortrait(), 2);
    const int port = serverPort();
    game.restart();
    EXPECT_EQ(serverPort(), port);

    // The sandbox has to go first to free its port, which the other server then occupies. The
    // restart is thus forced onto a new port.
    game.sandbox.reset();
    const LoopbackServer squatter([](const auto&) { return LoopbackServer::Reply{}; }, 1, port);
    game.restart();
    EXPECT_NE(serverPort(), port);
    // The portrait now has a different address. The count is still two, so the picture cached
    // under the old one is gone and the player's own file has stayed.
    EXPECT_EQ(showPortrait(), 2);
}

TEST(ScriptedServer, PassesOnWhatIsNotScriptedAndHoldsOnRequest) {
    Game game;
    ScriptedServer server;
    logIn(game);
    EXPECT_EQ(userInfo()["user_info"]["current_level"].integer(), 0);
    server.reply("config.get", R"({"responseMsg":{"date_time":"never"}})");
    EXPECT_EQ(serverDate(), "never");
    // Requests passed on are listed along with the scripted one, in the order they were sent.
    EXPECT_THAT(server.methods(), ElementsAre("user.login", "user.getUserInfo", "config.get"));

    bool answered = false;
    server.hold("config.get");
    // Switched off while the reply is held, so that frames run without it, and on again before the
    // step that has to deliver it.
    game.waitsForReplies = false;
    ServerRequest::anonymous("config.get").onReply([&](const ServerReply&) { answered = true; }).send("");
    // Two, because serverDate above already sent one. Waiting until the request has arrived makes
    // sure that it is the hold which keeps the answer away.
    ASSERT_TRUE(server.awaitRequests("config.get", 2));
    game.run(1s);
    EXPECT_FALSE(answered);
    server.release("config.get");
    game.waitsForReplies = true;
    game.step();
    EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace gorvel
