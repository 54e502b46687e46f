/*
 * Checks the rules of the daily rewards without a game: reading the server's date, and working out
 * today's streak from the one before. streakOn takes today's date and the old streak and gives one
 * that is due tomorrow, so a streak goes on only if its due date is today and its reward was
 * collected. Its result can be fed back in for the next day.
 */
#include "Classes/store/RewardSchedule.h"

#include <gtest/gtest.h>

namespace gorvel {
namespace {

using namespace std::chrono;

// Spaces, a plus sign and anything after the day are passed over. A time zone does not shift the
// date either: 23:00 at -05 stays 9 July.
TEST(RewardSchedule, ReadsTheServersDateHoweverItIsPadded) {
    for (const char* text :
         {"2026-07-09", "2026-7-9 13:05:59", " 2026- +7-09-11", "2026-07-09T23:00:00-05"}) {
        EXPECT_EQ(parseServerDate(text), 2026y / July / 9) << text;
    }
    EXPECT_EQ(parseServerDate("2028-02-29"), 2028y / February / 29);
}

TEST(RewardSchedule, IgnoresImpossibleAndAbsurdDates) {
    // The last ones would turn into real dates if cut to fewer bits: 263 - 256 = 7, 265 - 256 = 9
    // and 67562 - 65536 = 2026.
    for (const char* text :
         {"", "today", "2026-07", "2026--9", "2026-13-01", "2026-00-10", "2026-04-31", "2026-02-29",
          "2100-02-29", "-2026-07-09", "0000-01-01", "1970-01-01", "9999-12-31", "2026-263-09", "2026-07-265",
          "67562-07-09", "99999999999999999999-07-09"}) {
        EXPECT_FALSE(parseServerDate(text)) << text;
    }
}

TEST(RewardSchedule, GoesOnOnlyFromACollectedRewardOfYesterday) {
    constexpr Date today = 2026y / March / 10;
    constexpr Date tomorrow = 2026y / March / 11;
    const struct {
        const char* story;
        Streak before;
        int day;
        bool collected;
    } cases[] = {
        {"first run", {}, 1, false},
        {"same day, waiting", {tomorrow, 3, false}, 3, false},
        {"same day, collected", {tomorrow, 3, true}, 3, true},
        {"collected yesterday", {today, 3, true}, 4, false},
        {"left lying yesterday", {today, 3, false}, 1, false},
        {"a day skipped", {2026y / March / 9, 3, true}, 1, false},
        {"a year skipped", {2025y / March / 10, 3, true}, 1, false},
        {"the date went back", {2026y / March / 12, 3, true}, 1, false},
        {"after the last day", {today, 7, true}, 1, false},
        {"no date", {std::nullopt, 3, true}, 1, false},
        {"no such day", {tomorrow, 8, false}, 1, false},
    };
    for (const auto& [story, before, day, collected] : cases) {
        EXPECT_EQ(streakOn(today, before), (Streak{tomorrow, day, collected})) << story;
    }
}

TEST(RewardSchedule, KeepsAStreakAcrossTheEndsOfMonthsAndYears) {
    const std::pair<Date, Date> neighbours[] = {
        {2026y / April / 30, 2026y / May / 1},          {2026y / December / 31, 2027y / January / 1},
        {2026y / February / 28, 2026y / March / 1},     {2028y / February / 28, 2028y / February / 29},
        {2028y / February / 29, 2028y / March / 1},     {2100y / February / 28, 2100y / March / 1},
        {2400y / February / 28, 2400y / February / 29},
    };
    // The first date gives day 1, and the second must follow it directly to give day 2. 2100 is no
    // leap year, but 2400 is.
    for (const auto& [first, second] : neighbours) {
        Streak streak = streakOn(first, {});
        streak.collected = true;
        EXPECT_EQ(streakOn(second, streak).waitingDay(), 2) << static_cast<int>(first.year());
    }
}

}  // namespace
}  // namespace gorvel
