/*
 * Answers the game's requests as JSON, from the stored account of one player and from the fixed
 * sample people. A request enters at answer: restPath leads to call, which picks a handler by
 * methodName, and any other path is looked up as a portrait. The handlers use account_ without a
 * null check, so they rely on call having opened it before them. scoreOf and levelOf hide where a
 * result comes from, the store for the player and the samples for everyone else, and the
 * leaderboards are built on these two.
 */
#include "sandbox/server/GameServer.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <random>

#include "engine/core/Log.h"

// Replies hold only numbers and the sandbox's own texts, none of which needs escaping.
namespace gorvel {

using namespace engine;
using samples::Person;

namespace {

constexpr int levelCount = 100;
constexpr int levelsPerEnvironment = 10;
constexpr int largestInt = std::numeric_limits<int>::max();

constexpr Key<std::string> accessToken{"accessToken", ""};
// Counts from 0, one below the level id that levelOf reports.
constexpr Key<int> currentLevel{"currentLevel", 0};
// By level id. A negative score stands for a closed level.
constexpr KeyFamily<int> bestScore{"score%d", -1};
constexpr KeyFamily<int> bestStars{"stars%d", 0};

// Takes the inside of the responseMsg object without its braces; with nothing given, the body is
// {"responseMsg":{}}.
GameServer::Reply success(std::string_view members = "") {
    return {.body = fmt::format(R"({{"responseMsg":{{{}}}}})", members)};
}

GameServer::Reply refusal(int status, std::string_view reason) {
    return {.status = status, .body = fmt::format(R"({{"error":"{}"}})", reason)};
}

// The whole text must be a decimal number in the range: "7" passes, while "", "7x", "+7", " 7" and
// a number too large for an int give nullopt.
std::optional<int> numberIn(const std::string& text, int lowest, int highest) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && number >= lowest && number <= highest ? std::optional(number) : std::nullopt;
}

// The player comes first, which also decides ties on the leaderboards.
std::vector<Person> everyone() {
    std::vector people{samples::player};
    people.insert(people.end(), samples::friends.begin(), samples::friends.end());
    return people;
}

// The commas put around both the list and the id let only whole ids match: in ",12,345," the id 12
// is found but 34 is not. The player is included only when the list names that id too.
std::vector<Person> peopleListed(const GameServer::Request& request) {
    const std::string ids = fmt::format(",{},", request["fbFriendList"]);
    std::vector<Person> people = everyone();
    std::erase_if(people, [&](const Person& person) {
        return ids.find(fmt::format(",{},", person.socialId)) == std::string::npos;
    });
    return people;
}

std::string picturePath(const Person& person) {
    return fmt::format("{}{}/picture", GameServer::graphPath, person.socialId);
}

}  // namespace

std::string makeToken() {
    std::random_device source;
    // Each draw is padded to eight hex digits, so the token has 32 characters even when a draw is
    // small.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

GameServer::Reply GameServer::answer(const Request& request) {
    if (!setup_.network->isOnline()) return {.status = 503};
    return request.path == restPath ? call(request) : picture(request.path);
}

GameServer::Reply GameServer::picture(const std::string& path) const {
    for (const Person& person : everyone()) {
        if (path != picturePath(person)) continue;
        // A portrait that cannot be read ends in the same 404 as an unknown path.
        if (auto png = setup_.assets.read(person.portrait)) return {200, std::move(*png), "image/png"};
    }
    return refusal(404, "Nothing here");
}

GameServer::Reply GameServer::call(const Request& request) {
    if (request["applicationKey"] != setup_.applicationKey) return refusal(403, "Unknown application");
    const std::string method = request["methodName"];
    // Answered ahead of openAccount, so it works even when the folder cannot be opened. Login in
    // turn comes before the token check, since it is what hands the token out.
    if (method == "config.get") return config();
    if (!openAccount()) return refusal(500, "No storage");
    if (method == "user.login") return logIn(request);

    const std::string token = account_->get(accessToken);
    // Before the first login no token is stored, and a parameter that was not sent reads as empty;
    // without the first test the two would count as equal.
    if (token.empty() || request["accessToken"] != token ||
        request["userId"] != std::to_string(samples::player.userId)) {
        return refusal(401, "Not logged in");
    }
    if (method == "user.getUserInfo") return userInfo();
    if (method == "user.saveUserInfo") return saveUserInfo(request);
    if (method == "score.save") return saveScore(request);
    if (method == "leaderboard.getEnvironment") return leaderboards(request);
    if (method == "user.getFriendsLevelScore") return friendsLevelScores(request);
    return refusal(404, "Unknown method");
}

// Not before it is needed: most launches never log in.
bool GameServer::openAccount() {
    if (account_) return true;
    auto opened = KeyValueStore::open(setup_.folder);
    if (!opened.store) logErrorOnce("sandbox server: {}", opened.error);
    // After a failure this stays null, so the next request that needs the account tries again.
    account_ = std::move(opened.store);
    return account_ != nullptr;
}

GameServer::Reply GameServer::config() const {
    return success(fmt::format(R"("date_time":"{:%Y-%m-%d %H:%M:%S}")", setup_.network->time()));
}

GameServer::Reply GameServer::logIn(const Request& request) {
    if (request["facebook_access_token"] != setup_.socialToken) return refusal(401, "Unknown player");
    // Every device of the account gets the same token, so a login on one leaves the others in.
    if (account_->get(accessToken).empty()) account_->set(accessToken, makeToken());
    return success(fmt::format(R"("user_id":{},"name":"{}","access_token":"{}")", samples::player.userId,
                               samples::player.name, account_->get(accessToken)));
}

GameServer::Reply GameServer::userInfo() const {
    std::vector<std::string> levels;
    // Level 1 lands at index 0 of the array. Closed levels go out as -1 here, unlike in scoreOf.
    for (int id = 1; id <= levelCount; ++id) {
        levels.push_back(fmt::format(R"({{"score":{},"star_count":{}}})", account_->get(bestScore(id)),
                                     account_->get(bestStars(id))));
    }
    return success(fmt::format(R"("user_info":{{"current_level":{}}},"level_based_score":[{}])",
                               account_->get(currentLevel), fmt::join(levels, ",")));
}

GameServer::Reply GameServer::saveUserInfo(const Request& request) {
    const auto level = numberIn(request["current_level"], 0, levelCount);
    if (!level) return refusal(400, "Bad level");
    account_->set(currentLevel, *level);
    return success();
}

// The better result stands, so a device that is behind cannot undo another's progress.
GameServer::Reply GameServer::saveScore(const Request& request) {
    const auto id = numberIn(request["level_id"], 1, levelCount);
    const auto score = numberIn(request["score"], -1, largestInt);
    const auto stars = numberIn(request["star_count"], 0, 3);
    if (!id || !score || !stars) return refusal(400, "Bad score");
    // A closed level has no result to keep, so the request succeeds and the store stays as it was.
    if (*score < 0) return success();
    account_->beginFrame();
    // Score and stars are raised separately: 500 points with 2 stars, followed by 400 with 3,
    // leaves 500 and 3.
    account_->set(bestScore(*id), std::max(*score, account_->get(bestScore(*id))));
    account_->set(bestStars(*id), std::max(*stars, account_->get(bestStars(*id))));
    account_->endFrame();
    return success();
}

GameServer::Reply GameServer::leaderboards(const Request& request) const {
    const std::vector<Person> people = peopleListed(request);
    // 100 levels in tens give the environments 0 to 9, so this is 9.
    constexpr int lastEnvironment = levelCount / levelsPerEnvironment - 1;
    std::string boards;
    for (int environment = 0; environment <= lastEnvironment; ++environment) {
        // The comma after each board is valid only because maxKeyValue follows the last one.
        boards += fmt::format(R"("{}":[{}],)", environment, fmt::join(leadersOf(people, environment), ","));
    }
    std::vector<std::string> progress;
    progress.reserve(people.size());
    for (const Person& person : people)
        progress.push_back(progressOf(person, levelOf(person), request.origin));
    return success(fmt::format(R"("leader_board":{{{}"maxKeyValue":{}}},"freind_level_score":[{}])", boards,
                               lastEnvironment, fmt::join(progress, ",")));
}

GameServer::Reply GameServer::friendsLevelScores(const Request& request) const {
    const auto id = numberIn(request["level_id"], 1, levelCount);
    if (!id) return refusal(400, "Bad level");
    std::vector<std::string> scores;
    for (const Person& person : peopleListed(request)) {
        // People without a score on this level are left out, whereas leaderboards lists everyone
        // asked for.
        if (scoreOf(person, *id) > 0) scores.push_back(progressOf(person, *id, request.origin));
    }
    return success(fmt::format(R"("freind_level_score":[{}])", fmt::join(scores, ",")));
}

int GameServer::scoreOf(const Person& person, int levelId) const {
    if (person.userId != samples::player.userId) return samples::score(person, levelId);
    // Raises the -1 of a closed level to 0, so that it takes nothing off a total.
    return std::max(account_->get(bestScore(levelId)), 0);
}

int GameServer::levelOf(const Person& person) const {
    if (person.userId != samples::player.userId) return person.levelReached;
    // A stored 0 gives level 1 and 99 gives 100. A stored 100, which saveUserInfo accepts, gives
    // 100 as well, as there is no level 101.
    return std::min(account_->get(currentLevel), levelCount - 1) + 1;
}

std::string GameServer::progressOf(const Person& person, int levelId, const std::string& origin) const {
    // The address is the one that the game builds for a leader, so both share one cached picture.
    return fmt::format(
        R"({{"user_id":{},"name":"{}","level_id":{},"score":{},"avatar":"{}{}?type=large&return_ssl_resources=1"}})",
        person.userId, person.name, levelId, scoreOf(person, levelId), origin, picturePath(person));
}

// Takes its own copy of the people, because it sorts them and the caller goes on using its list.
std::vector<std::string> GameServer::leadersOf(std::vector<Person> people, int environment) const {
    const auto totalOf = [&](const Person& person) {
        // Ten scores near the largest int would overflow an int, so the sum is made in 64 bits and
        // then capped to what an int holds.
        std::int64_t total = 0;
        for (int level = 1; level <= levelsPerEnvironment; ++level) {
            // Environment 0 covers the levels 1 to 10, and environment 9 covers 91 to 100.
            total += scoreOf(person, environment * levelsPerEnvironment + level);
        }
        return std::min<std::int64_t>(total, largestInt);
    };
    // Highest total first; equal totals keep the order of everyone.
    std::ranges::stable_sort(people, std::greater(), totalOf);

    std::vector<std::string> leaders;
    for (const Person& person : people) {
        // The order makes it safe to stop here, as no later total can be higher than this zero.
        if (totalOf(person) == 0) break;
        leaders.push_back(fmt::format(R"({{"user_id":{},"total_score":{},"facebook_id":{},"name":"{}"}})",
                                      person.userId, totalOf(person), person.socialId, person.name));
    }
    return leaders;
}

}  // namespace gorvel
