// Nothing that a player or a device does breaks the game.
//
// A long run names its first seed and its hours of game time, half an hour to each seed:
//
//     GORVEL_RANDOM_PLAY="1000 12.5" whole_tests --gtest_filter='RandomPlay.*'
#include <csignal>
#include <cstdio>

#include "RandomPlayer.h"

namespace gorvel {
namespace {

const RandomPlayer* currentPlayer = nullptr;

void tellStory() {
    if (const RandomPlayer* player = std::exchange(currentPlayer, nullptr)) {
        fmt::print(stderr, "{}", player->story());
    }
}

Seconds play(unsigned seed, Seconds duration, Tally& tally) {
    RandomPlayer player(seed, tally);
    currentPlayer = &player;
    const auto previousHandler = std::signal(SIGABRT, [](int) { tellStory(); });
    player.play(duration);
    std::signal(SIGABRT, previousHandler);
    currentPlayer = nullptr;
    EXPECT_TRUE(player.fault().empty()) << player.fault() << "\n" << player.story();
    return player.played();
}

TEST(RandomPlay, BreaksNothing) {
    unsigned seed = 0;
    double hours = 1;
    if (const char* wish = std::getenv("GORVEL_RANDOM_PLAY")) {
        ASSERT_EQ(std::sscanf(wish, "%u %lf", &seed, &hours), 2);
    }

    Tally tally;
    Seconds played{};
    for (Seconds left = hours * 1h; left > 0s; left -= 30min) {
        played += play(seed++, std::min<Seconds>(left, 30min), tally);
    }
    fmt::print("{:.2f} hours, up to seed {}\n", played / 1h, seed - 1);
    for (const auto& [what, count] : tally) fmt::print("{:8} {}\n", count, what);

    // A player who never got far would prove nothing.
    if (hours < 1) return;
    for (const char* what :
         {"store", "settings", "map", "sheet", "lesson pages", "pause menu", "level won", "restart"}) {
        EXPECT_GT(tally[what], 0) << what;
    }
}

}  // namespace
}  // namespace gorvel

// The sanitizers call these as they report.
extern "C" void __asan_on_error() {
    gorvel::tellStory();
}
extern "C" void __ubsan_on_report() {
    gorvel::tellStory();
}
