/*
 * Acts for the world around the game: it answers sheets, logs a player in, questions the server
 * and reads back what the game has reported. Server requests use a client made for that one call,
 * apart from the game's own. Reports are recovered from game.log by the prefix of their lines, so
 * clearing the log also forgets them.
 */
#include "driver/Online.h"

#include <fmt/ranges.h>

#include <numeric>
#include <sstream>

#include "Classes/app/Keys.h"
#include "Classes/app/Urls.h"
#include "sandbox/Records.h"
#include "sandbox/SandboxAnalytics.h"
#include "sandbox/SandboxSocial.h"
#include "services/Services.h"

namespace gorvel {

namespace {

std::vector<std::string> loggedAfter(const Game& game, std::string_view prefix) {
    std::vector<std::string> rests;
    for (const std::string& line : game.log) {
        if (line.starts_with(prefix)) rests.push_back(line.substr(prefix.size()));
    }
    return rests;
}

std::vector<int> numbersLoggedAfter(const Game& game, std::string_view prefix) {
    std::vector<int> numbers;
    // stoi takes the leading number and ignores what follows, but throws if there is none, so the
    // prefix must reach right up to the number.
    for (const std::string& rest : loggedAfter(game, prefix)) numbers.push_back(std::stoi(rest));
    return numbers;
}

}  // namespace

bool showsSheet() {
    return !director().overlay().children().empty();
}

void answerSheet(Game& game, std::string_view button) {
    ASSERT_TRUE(game.runUntil(showsSheet, 2s)) << "No sheet to answer with " << button;
    const Label* label = game.findText(button);
    // The same text may also stand on the screen below, so the label has to belong to the overlay
    // that holds the sheet.
    ASSERT_TRUE(label && label->isDescendantOf(&director().overlay())) << "The sheet has no " << button;
    game.tap(label);
    game.run(0.1s);
}

void logIn(Game& game) {
    // The social login comes first because the server's login request carries its access token.
    SandboxSocial::logIn();
    const SocialPlugin& social = *services().social;
    const Json reply =
        askServer(ServerRequest::anonymous("user.login").with("facebook_access_token", social.accessToken()));
    const auto userId = reply["user_id"].integer();
    // A refused login has no user id and stops here, before any key is saved.
    ASSERT_TRUE(userId) << "The server refused the login";

    std::string friendIds;
    for (const SocialFriend& person : social.friends())
        friendIds += (friendIds.empty() ? "" : ",") + person.id;
    // All keys are written within one frame, so the game cannot run in between and see half a
    // login.
    game.inFrame([&] {
        saved().set(keys::friendIds, friendIds);
        saved().set(keys::socialUserId, social.userId());
        saved().set(keys::socialPictureUrl, profilePictureUrl(social.userId()));
        saved().set(keys::userName, reply["name"].text().value_or(""));
        saved().set(keys::accessToken, reply["access_token"].text().value_or(""));
        saved().set(keys::userId, *userId);
        // 0 means that no player has logged in before. A later login by someone else leaves the
        // earlier id in place.
        if (saved().get(keys::previousUserId) == 0) saved().set(keys::previousUserId, *userId);
        saved().set(keys::loggedIn, true);
        saved().set(keys::firstSyncDue, true);
    });
}

HttpResponse fetch(const std::string& url) {
    HttpResponse result;
    HttpClient client;
    client.send({url, "", [&result](const HttpResponse& response) { result = response; }});
    // The callback writes to a local variable, so the exchange must end before the return. Waiting
    // completes the transfer, and deliver then hands the response to the callback.
    EXPECT_TRUE(client.waitUntilIdle(20s));
    client.deliver();
    return result;
}

Json askServer(const ServerRequest& request) {
    return Json::parse(fetch(request.url()).body)["responseMsg"];
}

std::string friendIdList(int count) {
    // Round brackets make a list of count elements, which iota numbers from 1: a count of 3 gives
    // "1,2,3", and 0 gives an empty text.
    std::vector<int> ids(count);
    std::iota(ids.begin(), ids.end(), 1);
    return fmt::format("{}", fmt::join(ids, ","));
}

std::string friendsFlood(int count) {
    std::string friends;
    for (int id = 1; id <= count; ++id) {
        // Friend 7 gets user id 1007, score 7 and a picture address containing 7, so each can be
        // told apart. Doubled braces come out as single ones.
        friends +=
            fmt::format(R"({}{{"user_id":{},"name":"Friend {}","score":{},"avatar":"{}{}/picture"}})",
                        id == 1 ? "" : ",", 1000 + id, id, id, services().settings.facebookGraphBaseUrl, id);
    }
    return fmt::format(R"({{"responseMsg":{{"freind_level_score":[{}]}}}})", friends);
}

std::ostream& operator<<(std::ostream& stream, const AnalyticsEvent& event) {
    return stream << fmt::format(R"(("{}", "{}", "{}", {}))", event.category, event.action, event.label,
                                 event.value);
}

std::vector<AnalyticsEvent> analyticsEvents(const Game& game) {
    std::vector<AnalyticsEvent> found;
    for (const std::string& rest : loggedAfter(game, SandboxAnalytics::eventPrefix)) {
        std::istringstream fields(rest);
        AnalyticsEvent& event = found.emplace_back();
        // A line reads category|action|label|value. Each getline also swallows its bar, which
        // leaves the stream at the number: "menu|tap|play|3" gives those three texts and 3. A bar
        // inside a field would shift the rest.
        for (std::string* field : {&event.category, &event.action, &event.label}) {
            std::getline(fields, *field, '|');
        }
        fields >> event.value;
    }
    return found;
}

std::vector<int> reportedAchievements(const Game& game) {
    return numbersLoggedAfter(game, records::achievementPrefix);
}

std::vector<int> reportedLeaderboardScores(const Game& game) {
    return numbersLoggedAfter(game, records::scorePrefix);
}

}  // namespace gorvel
