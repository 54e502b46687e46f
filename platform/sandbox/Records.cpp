/*
 * Keeps achievements and the best score in the saved game and lists them in sheets. Reports only
 * write to the store; the two show functions read it afresh, so a sheet has the state at the
 * moment it was opened. The leaderboard ranks the player's saved score among sample friends, whose
 * scores are added up from their levels.
 */
#include "sandbox/Records.h"

#include "sandbox/Samples.h"
#include "sandbox/Sheet.h"

namespace gorvel::records {

using namespace engine;

namespace {

constexpr KeyFamily<bool> unlocked{"sandbox.achievement%d", false};
constexpr Key<int> bestScore{"sandbox.leaderboardScore", 0};

// The place in this list is the achievement's number, starting at 1, and the flags are saved by
// number. Moving an entry would hand its flag to another text.
constexpr std::array achievements{
    "Reach level 5 at home", "Reach level 7 at school", "Sort 50 game coins", "Sort 200 turkeys",
    "Open over 25 levels",   "Open over 50 levels",     "Sort 10,000 items",  "Squash 500 monsters",
    "Defuse 500 bombs",      "Open every level",
};

int totalScore(const samples::Person& person) {
    // The player's total is the reported best; for the others each level from 1 to the one reached
    // is added up, so level 0 gives 0.
    if (person.userId == samples::player.userId) return saved().get(bestScore);
    int total = 0;
    for (int level = 1; level <= person.levelReached; ++level) total += samples::score(person, level);
    return total;
}

}  // namespace

Unlock unlockAchievement(int number) {
    logInfo("{}{}", achievementPrefix, number);
    // 0 and 11 are both refused before the store is touched.
    if (number < 1 || number > std::ssize(achievements)) return Unlock::unknown;
    if (saved().get(unlocked(number))) return Unlock::again;
    saved().set(unlocked(number), true);
    return Unlock::first;
}

void submitScore(int score) {
    logInfo("{}{}", scorePrefix, score);
    // A score of 500 after 800 leaves 800. With nothing saved the best is 0, so a negative score
    // is stored as 0.
    saved().set(bestScore, std::max(score, saved().get(bestScore)));
}

void showAchievements() {
    Sheet::Content content{.picture = "Sandbox/Trophy.png", .title = "Achievements", .cancel = {"Close"}};
    for (int number = 1; const char* text : achievements) {
        const bool done = saved().get(unlocked(number++));
        content.rows.push_back(
            {done ? "Sandbox/Star.png" : "Sandbox/StarEmpty.png", text, done ? "Done!" : "", done});
    }
    Sheet::show(std::move(content));
}

void showLeaderboard() {
    std::vector people(samples::friends.begin(), samples::friends.end());
    people.push_back(samples::player);
    // The sort is stable and the player was added last, so on equal scores friends stand above the
    // player.
    std::ranges::stable_sort(people, std::greater(), totalScore);

    Sheet::Content content{.picture = "Sandbox/Podium.png", .title = "Leaderboard", .cancel = {"Close"}};
    for (const samples::Person& person : people) {
        // The rank is the number of rows so far plus one, taken before this row is added. Equal
        // scores still get different ranks.
        content.rows.push_back({person.portrait, fmt::format("{}.  {}", content.rows.size() + 1, person.name),
                                std::to_string(totalScore(person)), person.userId == samples::player.userId});
    }
    Sheet::show(std::move(content));
}

}  // namespace gorvel::records
