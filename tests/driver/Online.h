// The world outside the game, as a test steers and reads it.
//
// See also Game::moveToEmptyDevice(), and the sandbox's own switches:
//
//     game.sandbox->setOnline(false);
//     game.sandbox->ads().setInStock(false);
//     game.sandbox->java().inbox.push_back({SandboxJava::givesLife, "Anna", "id7", "response7"});
#pragma once

#include "Classes/app/Json.h"
#include "Classes/app/ServerRequest.h"
#include "driver/Game.h"

namespace gorvel {

bool showsSheet();

// Waits for a sheet, presses its button of this text, and lets what follows from that arrive: after
// "Log in", the whole login. It fails the test when there is no such button.
//
//     login     "Log in"  "Cancel"          purchase  "Buy"    "Cancel"  "Pretend it fails"
//     video     "Watch"   "Skip"            share     "Share"  "Cancel"  "Pretend it fails"
//     invite    "Invite"  "Cancel"          life      "Ask"    "Cancel"
//     achievements and leaderboard  "Close"
void answerSheet(Game& game, std::string_view button);

// Logs the sample player in with the sandbox's server and saves what a login saves, touching no screen
// and taking no time. Call it before the launch, or before the screen under test is built.
void logIn(Game& game);

// Sends a request past the game's own client, and waits for the reply.
HttpResponse fetch(const std::string& url);
// The reply's "responseMsg"; null when the server refused.
Json askServer(const ServerRequest& request);

// The social-network ids 1 to count, as the friend list is saved.
std::string friendIdList(int count);
// A reply to "user.getFriendsLevelScore" that lists friends 1 to count, each with a picture of its own
// and a score of its id. 60,000 of them come close to the largest reply that the game takes.
std::string friendsFlood(int count);

struct AnalyticsEvent {
    std::string category;
    std::string action;
    std::string label;
    int value = 0;

    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};
std::ostream& operator<<(std::ostream& stream, const AnalyticsEvent& event);

// All that the game has reported, oldest first, across restarts, until game.log is cleared.
std::vector<AnalyticsEvent> analyticsEvents(const Game& game);
std::vector<int> reportedAchievements(const Game& game);
std::vector<int> reportedLeaderboardScores(const Game& game);

}  // namespace gorvel
