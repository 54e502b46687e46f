// The daily rewards are a streak of seven days on the game server's calendar. A day's reward can be
// collected on that day alone; one that is missed starts the streak afresh.
#pragma once

#include <array>
#include <chrono>
#include <ctime>
#include <optional>
#include <string_view>

namespace gorvel {

using Date = std::chrono::year_month_day;

constexpr int monthNumber(Date date) {
    return static_cast<int>(static_cast<unsigned>(date.month()));
}
constexpr int dayNumber(Date date) {
    return static_cast<int>(static_cast<unsigned>(date.day()));
}

struct DailyReward {
    int gold;
    int diamonds;
};

// Day 1 first.
inline constexpr std::array<DailyReward, 7> dailyRewards{
    {{3, 0}, {5, 0}, {8, 0}, {10, 0}, {14, 0}, {18, 1}, {20, 3}}};

constexpr bool isRewardDay(int day) {
    return day >= 1 && day <= std::ssize(dailyRewards);
}

struct Streak {
    // The date on which the next reward comes due.
    std::optional<Date> dueDate;
    // The day whose reward came due last; 0 when there is none.
    int day = 0;
    bool collected = false;

    friend bool operator==(const Streak&, const Streak&) = default;

    // The day whose reward can be collected, or 0.
    int waitingDay() const { return collected ? 0 : day; }
};

// Nothing for a date that does not exist.
std::optional<Date> calendarDate(int year, int month, int day);

// Reads "year-month-day", with or without leading zeros and a time of day after it. Nothing for a date
// that does not exist, or whose year no working clock would tell.
std::optional<Date> parseServerDate(std::string_view text);

// The streak as it stands once the server has said that this is today.
Streak streakOn(Date today, const Streak& streak);

struct TimeLeft {
    int hoursLeft;
    int minutesLeft;
    int secondsLeft;
};

// A full 24 hours at midnight itself.
TimeLeft timeUntilMidnight(const std::tm& localTime);

}  // namespace gorvel
