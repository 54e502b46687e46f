// The made-up people of the sandbox. The social network, the leaderboards and the game server all
// know the same ones.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace gorvel::samples {

struct Person {
    int userId;  // on the game server
    std::int64_t socialId;
    const char* name;
    const char* portrait;
    int levelReached;  // counted from 1; the player's own is the server's to know
};

inline constexpr Person player{1, 9'000'000'001, "Sample Me", "Sandbox/Player.png", 0};

inline constexpr std::array<Person, 4> friends{{
    {2, 9'000'000'002, "Sample Bo", "Sandbox/Frog.png", 3},
    {3, 9'000'000'003, "Sample Jo", "Sandbox/Toucan.png", 8},
    {4, 9'000'000'004, "Sample Al", "Sandbox/Crab.png", 17},
    {5, 9'000'000'005, "Sample Vi", "Sandbox/Tiger.png", 34},
}};

// A friend's best score on a level, counted from 1: rising, and uneven enough to shuffle the ranks.
constexpr int score(const Person& person, int levelId) {
    if (levelId > person.levelReached) return 0;
    return 600 + 60 * levelId + 70 * (person.userId * (levelId + 2) % 7);
}

}  // namespace gorvel::samples
