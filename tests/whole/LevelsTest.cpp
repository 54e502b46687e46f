// The hundred levels are fair, and get harder.
#include "driver/TestPlayer.h"

namespace gorvel {
namespace {

struct Outcome {
    bool won;
    double seconds;
    int wrongItems;
};

// Using a revive settles a match as lost, even though play could go on after it.
bool isDecided() {
    return matchLayer().isOver || saved().get(keys::reviveUsed);
}

Outcome play(Game& game, int level, TestPlayer::Skill skill) {
    startLevel(game, level);
    const double start = game.world.time;
    EXPECT_TRUE(TestPlayer(game, skill).playUntil(isDecided, 600s)) << "Level " << level << " does not end";
    // The lost points are divided by the worth of one item to give a number of items.
    return {!saved().get(keys::reviveUsed), game.world.time - start, matchLayer().lostPoints / itemPoints(1)};
}

class EachPlace : public testing::TestWithParam<int> {};

TEST_P(EachPlace, IsWonByAnAttentivePlayerAndLostByAnIdleOne) {
    Game game;
    // Starts at the first level of the place and stops as soon as a level belongs to another, so
    // place 2 begins at 2 * levelsPerEnvironment.
    for (int level = GetParam() * levelsPerEnvironment; environmentOfLevel(level) == GetParam(); ++level) {
        EXPECT_TRUE(play(game, level, {.reaction = 0.4s}).won) << "Level " << level;

        startLevel(game, level);
        // Two minutes of idling must be enough to lose. The loop ends early once the match is
        // decided.
        for (int second = 0; second < 120 && !isDecided(); ++second) {
            // A touch beside the belts keeps the match from pausing itself.
            game.tap(screen().at(0.01, 0.01));
            game.run(1s);
        }
        // The used revive is the sign of a loss, so a match that merely went on for two minutes
        // fails here.
        EXPECT_TRUE(saved().get(keys::reviveUsed)) << "Level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EachPlace, testing::Range(0, environmentCount));

// For tuning the level file: whole_tests --gtest_also_run_disabled_tests --gtest_filter='*Curve'
TEST(Levels, DISABLED_ShowTheCurve) {
    constexpr int tries = 20;
    Game game;
    skipLessons();
    for (int place = 0; place < environmentCount; ++place) {
        std::string winsByLevel;
        int wins = 0;
        double seconds = 0;
        double wrongItems = 0;
        for (int i = 0; i < levelsPerEnvironment; ++i) {
            // Wins add up over the whole place, so the level's own share is the difference from
            // this value.
            const int winsBefore = wins;
            for (int attempt = 0; attempt < tries; ++attempt) {
                const Outcome outcome = play(game, place * levelsPerEnvironment + i, {0.7s, 0.1});
                wins += outcome.won;
                // Lost matches are left out of the time and the wrong items, which are averaged
                // over wins alone.
                wrongItems += outcome.won ? outcome.wrongItems : 0;
                seconds += outcome.won ? outcome.seconds : 0;
            }
            winsByLevel += fmt::format("{:3}", wins - winsBefore);
        }
        // With no win at all, the divisor of 1 prints averages of 0 instead of dividing by zero.
        // The figures by level are wins out of 20.
        fmt::print("{:15} wins {:3}%  in {:3.0f} s with {:4.1f} wrong  by level:{}\n",
                   environmentNames[place], 100 * wins / (tries * levelsPerEnvironment),
                   seconds / std::max(wins, 1), wrongItems / std::max(wins, 1), winsByLevel);
    }
}

}  // namespace
}  // namespace gorvel
