// A reply of the game server, as the request envelope reads it, taken by every reader of a message in
// turn: the progress and the top level of the sync, the leaderboards and the friends on the map, the
// friends' scores of a level, and the date of the daily rewards, each checked against what its users
// index by. A login's reply takes the whole way from the server into the saved keys.
//
// The social network's profile is JSON from outside as well, and is read from the same bytes.
#include <algorithm>
#include <mutex>

#include "Classes/app/GameTables.h"
#include "Classes/app/HBGameUtility.h"
#include "Classes/app/ServerRequest.h"
#include "Classes/map/MapReplies.h"
#include "Classes/menu/GVMenuScene.h"
#include "Classes/store/RewardSchedule.h"
#include "GameBoot.h"
#include "Harness.h"
#include "sandbox/server/LoopbackServer.h"
#include "services/Services.h"

namespace gorvel {
namespace {

// The player and the friends of the sandbox, as a request names them.
const std::set<std::string> named = namedIds("9000000001,9000000002,9000000003,9000000004,9000000005");

void checkProgress(const Json& message) {
    if (const auto level = readCurrentLevel(message)) require(*level >= 0 && *level <= levelCount, "a level");
    const auto progress = readProgress(message);
    if (!progress) return;
    require(std::ssize(progress->levels) <= progress->currentLevel, "no more levels than reached");
    for (const ServerProgress::Level& level : progress->levels) {
        require(level.stars >= 0 && level.stars <= 3, "from none to three stars");
    }
}

void checkLeaderboards(const Json& message) {
    const auto boards = readLeaderboards(message, named);
    if (!boards) return;
    for (const topEnvironmentStructure& leader : boards->leaders) {
        require(leader.environment >= 0 && leader.environment < environmentCount, "a board of the map");
        require(named.contains(std::to_string(leader.facebookId)), "a leader that was asked about");
    }
    require(boards->friends.size() <= named.size(), "no more friends than were asked about");
}

void checkFriendScores(const Json& message) {
    const auto scores = readFriendScores(message, named);
    if (!scores) return;
    require(scores->size() <= named.size(), "no more friends than were asked about");
    require(std::ranges::all_of(*scores, [](const auto& person) { return person.score > 0; }), "scores only");
    require(std::ranges::is_sorted(*scores, std::greater(), &fbFriendListStructureForCurrentLevel::score),
            "the best first");
}

void checkDate(const Json& message) {
    const auto today = parseServerDate(message["date_time"].text().value_or(""));
    if (!today) return;
    require(today->ok(), "a day of the calendar");
    streakOn(*today, {});
    streakOn(*today, {.dueDate = Date{today->year(), today->month(), std::chrono::day(1)}, .day = 3});
}

// Gives every request the reply under test. Unlike a test's scripted server, it keeps no record of the
// requests, which a long run could not afford.
class ReplyServer {
public:
    ReplyServer() { services().settings.gameServerBaseUrl = server_.origin() + "/?"; }

    void answer(std::string_view body) {
        const std::lock_guard lock(mutex_);
        body_ = body;
    }

private:
    LoopbackServer::Reply reply() {
        const std::lock_guard lock(mutex_);
        return {.body = body_};
    }

    std::mutex mutex_;
    std::string body_;
    // Last, so that its threads end before the rest goes.
    LoopbackServer server_{[this](const LoopbackServer::Request&) { return reply(); }, 1};
};

// The whole way of a login's reply, from the server through the request's envelope into the saved keys.
void logIn(Game& game, ReplyServer& server, std::string_view body) {
    server.answer(body);
    saved().set(keys::loggedIn, false);
    game.inFrame([] { GVMenuScene::loginToServer(nullptr); });
    game.step();
    if (!saved().get(keys::loggedIn)) return;
    require(saved().get(keys::accessToken).size() <= longestToken, "a token that can be sent again");
    require(!isLongerThanAnyName(saved().get(keys::userName)), "a name that a real server hands out");
    require(saved().get(keys::userId) > 0, "the id of an account");
}

}  // namespace
}  // namespace gorvel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gorvel;
    static Game& game = bootedGame();
    static ReplyServer server;
    // A login that completes elsewhere than on the menu or the map builds no screen.
    setCurrentScene(SceneNumber::modes);
    saved().set(keys::isInLevelSelectionScene, false);

    const HttpResponse response{.tag = "GET test1", .status = 200, .body = std::string(bytesOf(data, size))};
    const ServerReply reply{response.tag, HBGameUtility::getResponseBuffer(response)["responseMsg"]};
    checkProgress(reply.message);
    checkLeaderboards(reply.message);
    checkFriendScores(reply.message);
    checkDate(reply.message);
    logIn(game, server, response.body);
    Json::parse(response.body)["name"].text();
    return 0;
}
