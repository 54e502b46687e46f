// What the game server tells the map. Each reader takes a reply's message and checks it whole: it gives
// nothing for a reply that is to be ignored, and never more than the game's levels and environments.
//
// A reply about friends holds no more of them than the request named, each once: whatever else it
// lists is not read. A reply may be as long as the HTTP client allows, so nothing here costs more than
// a sort of what is taken.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/app/Json.h"

namespace gorvel {

struct ServerProgress {
    struct Level {
        // Negative for a level that is closed.
        int score = -1;
        int stars = 0;
    };

    int currentLevel = 0;
    // At most `currentLevel` of them.
    std::vector<Level> levels;
};

// One leader of one environment.
struct topEnvironmentStructure {
    int userId = 0;
    int totalScore = 0;
    std::int64_t facebookId = 0;
    std::string name;
    int environment = 0;
};
using billBoardStructure = topEnvironmentStructure;

// How far a friend has come. The server numbers levels from 1.
struct fbFriendListStructure {
    int userId = 0;
    std::string name;
    int levelId = 0;
    int score = 0;
    std::string avatar;
};

// A friend's score on one level.
struct fbFriendListStructureForCurrentLevel {
    int userId = 0;
    std::string name;
    int score = 0;
    std::string avatar;
};

struct Leaderboards {
    std::vector<topEnvironmentStructure> leaders;
    std::vector<fbFriendListStructure> friends;
};

// The social-network ids in a list joined by commas, as requests name them.
std::set<std::string> namedIds(std::string_view list);

// From 0 to 100.
std::optional<int> readCurrentLevel(const Json& message);
std::optional<ServerProgress> readProgress(const Json& message);
// In the server's order. A leader or a friend that lacks a member is left out, and so is a leader whom
// the request did not name. Friends carry no social-network id; as many are read as were named.
std::optional<Leaderboards> readLeaderboards(const Json& message, const std::set<std::string>& named);
// Those who have scored, the best first, and those with equal scores in the server's order.
std::optional<std::vector<fbFriendListStructureForCurrentLevel>> readFriendScores(
    const Json& message, const std::set<std::string>& named);

}  // namespace gorvel
