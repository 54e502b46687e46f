#include "Classes/store/RewardSchedule.h"

#include <algorithm>
#include <charconv>

namespace gorvel {

namespace {

// A server that has lost its clock says 1970, which must not cost anyone a streak.
constexpr int firstYear = 2000;
constexpr int lastYear = 2999;

Date dayAfter(Date date) {
    return std::chrono::sys_days(date) + std::chrono::days(1);
}

// Takes the text up to the next dash, and gives the number that it starts with: 0 when there is none,
// or when it is too large.
int takeNumber(std::string_view& text) {
    std::string_view field = text.substr(0, text.find('-'));
    text.remove_prefix(std::min(field.size() + 1, text.size()));

    field.remove_prefix(std::min(field.find_first_not_of(" \t\r\n"), field.size()));
    if (field.starts_with('+')) field.remove_prefix(1);
    int number = 0;
    std::from_chars(field.data(), field.data() + field.size(), number);
    return number;
}

}  // namespace

std::optional<Date> calendarDate(int year, int month, int day) {
    // The calendar's types are narrower than an int, and would wrap a wild number into their range.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return {};
    const Date date = std::chrono::year(year) / month / day;
    return date.ok() ? std::optional(date) : std::nullopt;
}

std::optional<Date> parseServerDate(std::string_view text) {
    const int year = takeNumber(text);
    const int month = takeNumber(text);
    const int day = takeNumber(text);
    if (year < firstYear || year > lastYear) return {};
    return calendarDate(year, month, day);
}

Streak streakOn(Date today, const Streak& streak) {
    const Date tomorrow = dayAfter(today);
    if (!isRewardDay(streak.day)) return {tomorrow, 1};
    if (streak.dueDate == tomorrow) return streak;

    const bool goesOn = streak.dueDate == today && streak.collected && isRewardDay(streak.day + 1);
    return {tomorrow, goesOn ? streak.day + 1 : 1};
}

TimeLeft timeUntilMidnight(const std::tm& localTime) {
    const int seconds = 86400 - (3600 * localTime.tm_hour + 60 * localTime.tm_min + localTime.tm_sec);
    return {seconds / 3600, seconds % 3600 / 60, seconds % 60};
}

}  // namespace gorvel
