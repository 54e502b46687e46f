/*
 * Turns the game server's JSON replies into plain structures for the map. Small readers check one
 * entry and give nothing when a needed value cannot be read; the public readers walk the arrays
 * and decide what a bad entry means. Progress and friend scores refuse the whole reply, while
 * leaderboards only leave the entry out. The ids that namedIds takes from a request's list bound
 * how many friends are read.
 */
#include "Classes/map/MapReplies.h"

#include <unordered_set>

#include "Classes/app/GameTables.h"

namespace gorvel {

namespace {

constexpr std::string_view friendsMember = "freind_level_score";
constexpr int mostStars = 3;

// Stars are clamped, so 5 is read as 3 and -2 as 0. The score passes unchanged, since a negative
// one marks a closed level.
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

// Tells whether a person is met for the first time, and so may be taken.
template <class Id>
class FirstMeetings {
public:
    // Asking also records the id, so ask only when the entry is otherwise fit to be taken.
    bool operator()(const Id& id) { return seen_.insert(id).second; }
    std::size_t count() const { return seen_.size(); }

private:
    std::unordered_set<Id> seen_;
};

}  // namespace

// Empty pieces are dropped and repeats merge: "12,,7,12" gives "12" and "7". The size of the set
// is thus the number of distinct people named.
std::set<std::string> namedIds(std::string_view list) {
    std::set<std::string> ids;
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(','), list.size());
        if (end > 0) ids.emplace(list.substr(0, end));
        // Takes the comma along with the id. The last id has none, and the min keeps the cut from
        // running past the end.
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return ids;
}

std::optional<int> readCurrentLevel(const Json& message) {
    const auto level = message["user_info"]["current_level"].integer();
    if (!level) return std::nullopt;
    // Here levelCount itself is allowed, since readProgress uses the value as a number of levels
    // and not as an index.
    return std::clamp(*level, 0, levelCount);
}

std::optional<ServerProgress> readProgress(const Json& message) {
    const auto currentLevel = readCurrentLevel(message);
    const Json entries = message["level_based_score"];
    if (!currentLevel || !entries.isArray()) return std::nullopt;

    ServerProgress progress{.currentLevel = *currentLevel};
    for (const Json& entry : entries.elements()) {
        // Entries past the current level are not even checked, so a bad one there does no harm;
        // before it, one bad entry rejects the reply.
        if (std::ssize(progress.levels) == *currentLevel) break;
        const auto level = readLevel(entry);
        if (!level) return std::nullopt;
        progress.levels.push_back(*level);
    }
    return progress;
}

std::optional<Leaderboards> readLeaderboards(const Json& message, const std::set<std::string>& named) {
    const Json boards = message["leader_board"];
    const auto lastEnvironment = boards["maxKeyValue"].integer();
    if (!lastEnvironment) return std::nullopt;

    Leaderboards read;
    for (int environment = 0; environment <= std::min(*lastEnvironment, environmentCount - 1);
         ++environment) {
        // New for each environment, so one person may lead several boards but stands once on each.
        FirstMeetings<std::int64_t> firstOnBoard;
        for (const Json& entry : boards[std::to_string(environment)].elements()) {
            const auto leader = readLeader(entry, environment);
            // The order counts: firstOnBoard records the id, so it is asked last, for a leader who
            // will be taken.
            if (leader && named.contains(std::to_string(leader->facebookId)) &&
                firstOnBoard(leader->facebookId)) {
                read.leaders.push_back(*leader);
            }
        }
    }
    FirstMeetings<int> firstOnRoad;
    for (const Json& entry : message[friendsMember].elements()) {
        if (firstOnRoad.count() == named.size()) break;
        const auto person = readFriend(entry);
        const auto levelId = entry["level_id"].integer();
        // A friend whose first entry lacks a level is not recorded yet, and may still be taken
        // from a later one.
        if (!person || !levelId || !firstOnRoad(person->userId)) continue;
        read.friends.push_back({person->userId, person->name, *levelId, person->score, person->avatar});
    }
    return read;
}

std::optional<std::vector<fbFriendListStructureForCurrentLevel>> readFriendScores(
    const Json& message, const std::set<std::string>& named) {
    const Json entries = message[friendsMember];
    // Null means no usable answer, whereas an empty list is a valid answer without scores.
    if (entries.isNull()) return std::nullopt;

    std::vector<fbFriendListStructureForCurrentLevel> scores;
    FirstMeetings<int> first;
    for (const Json& entry : entries.elements()) {
        if (first.count() == named.size()) break;
        const auto person = readFriend(entry);
        if (!person) return std::nullopt;
        // The friend is recorded before the score is looked at, so someone with 0 points still
        // uses up one of the named places.
        if (first(person->userId) && person->score > 0) scores.push_back(*person);
    }
    std::ranges::stable_sort(scores, std::greater(), &fbFriendListStructureForCurrentLevel::score);
    return scores;
}

}  // namespace gorvel
