#include "Classes/map/MapReplies.h"

#include "Classes/app/GameTables.h"

namespace gorvel {

namespace {

constexpr std::string_view friendsMember = "freind_level_score";
constexpr int mostStars = 3;

std::optional<ServerProgress::Level> readLevel(const Json& entry) {
    const auto score = entry["score"].integer();
    // The server sends a text for a level that it has no stars for.
    const Json starCount = entry["star_count"];
    const auto stars = starCount.text() ? 0 : starCount.integer();
    if (!score || !stars) return std::nullopt;
    return ServerProgress::Level{*score, std::clamp(*stars, 0, mostStars)};
}

std::optional<topEnvironmentStructure> readLeader(const Json& entry, int environment) {
    const auto userId = entry["user_id"].integer();
    const auto totalScore = entry["total_score"].integer();
    const auto facebookId = entry["facebook_id"].longInteger();
    const auto name = entry["name"].text();
    if (!userId || !totalScore || !facebookId || !name) return std::nullopt;
    return topEnvironmentStructure{*userId, *totalScore, *facebookId, *name, environment};
}

std::optional<fbFriendListStructureForCurrentLevel> readFriend(const Json& entry) {
    const auto userId = entry["user_id"].integer();
    const auto name = entry["name"].text();
    const auto score = entry["score"].integer();
    const auto avatar = entry["avatar"].text();
    if (!userId || !name || !score || !avatar) return std::nullopt;
    return fbFriendListStructureForCurrentLevel{*userId, *name, *score, *avatar};
}

}  // namespace

std::optional<int> readCurrentLevel(const Json& message) {
    const auto level = message["user_info"]["current_level"].integer();
    if (!level) return std::nullopt;
    return std::clamp(*level, 0, levelCount);
}

std::optional<ServerProgress> readProgress(const Json& message) {
    const auto currentLevel = readCurrentLevel(message);
    const Json entries = message["level_based_score"];
    if (!currentLevel || !entries.isArray()) return std::nullopt;

    ServerProgress progress{.currentLevel = *currentLevel};
    for (const Json& entry : entries.elements()) {
        if (std::ssize(progress.levels) == *currentLevel) break;
        const auto level = readLevel(entry);
        if (!level) return std::nullopt;
        progress.levels.push_back(*level);
    }
    return progress;
}

std::optional<Leaderboards> readLeaderboards(const Json& message) {
    const Json boards = message["leader_board"];
    const auto lastEnvironment = boards["maxKeyValue"].integer();
    if (!lastEnvironment) return std::nullopt;

    Leaderboards read;
    for (int environment = 0; environment <= std::min(*lastEnvironment, environmentCount - 1);
         ++environment) {
        for (const Json& entry : boards[std::to_string(environment)].elements()) {
            if (const auto leader = readLeader(entry, environment)) read.leaders.push_back(*leader);
        }
    }
    for (const Json& entry : message[friendsMember].elements()) {
        const auto person = readFriend(entry);
        const auto levelId = entry["level_id"].integer();
        if (!person || !levelId) continue;
        read.friends.push_back({person->userId, person->name, *levelId, person->score, person->avatar});
    }
    return read;
}

std::optional<std::vector<fbFriendListStructureForCurrentLevel>> readFriendScores(const Json& message) {
    const Json entries = message[friendsMember];
    if (entries.isNull()) return std::nullopt;

    std::vector<fbFriendListStructureForCurrentLevel> scores;
    for (const Json& entry : entries.elements()) {
        const auto person = readFriend(entry);
        if (!person) return std::nullopt;
        if (person->score > 0) scores.push_back(*person);
    }
    for (auto place = scores.begin(); place != scores.end(); ++place) {
        for (auto later = place + 1; later != scores.end(); ++later) {
            if (place->score < later->score) std::iter_swap(place, later);
        }
    }
    return scores;
}

}  // namespace gorvel
