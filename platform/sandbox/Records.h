// The player's achievements and leaderboard score, as the platform's game services would keep and
// show them. Every report also goes to the log.
#pragma once

#include <string_view>

namespace gorvel::records {

inline constexpr std::string_view achievementPrefix = "achievement reported: ";
inline constexpr std::string_view scorePrefix = "leaderboard score reported: ";

enum class Unlock { unknown, first, again };

// Achievements are numbered from 1 to 10.
Unlock unlockAchievement(int number);
// The best score stands.
void submitScore(int score);

void showAchievements();
void showLeaderboard();

}  // namespace gorvel::records
