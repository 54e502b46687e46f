/*
 * Turns the save file's separate values into a streak and back, so the keys and the offset of the
 * day must stay alike in both directions.
 */
#include "Classes/store/SavedStreak.h"

#include "Classes/Prelude.h"
#include "Classes/app/Keys.h"

namespace gorvel {

// The saved count is one more than the day.
Streak savedStreak() {
    // A count of 4 means day 3; 0 or less is raised to 1, which means no day.
    const int day = std::max(saved().get(keys::dailyCount), 1) - 1;
    return {
        .dueDate = calendarDate(saved().get(keys::rewardDueYear), saved().get(keys::rewardDueMonth),
                                saved().get(keys::rewardDueDay)),
        .day = isRewardDay(day) ? day : 0,
        .collected = saved().get(keys::rewardCollected),
    };
}

void saveStreak(const Streak& streak) {
    // Without a due date, the saved one stays as it was.
    if (const auto& date = streak.dueDate) {
        saved().set(keys::rewardDueYear, static_cast<int>(date->year()));
        saved().set(keys::rewardDueMonth, monthNumber(*date));
        saved().set(keys::rewardDueDay, dayNumber(*date));
    }
    saved().set(keys::dailyCount, streak.day + 1);
    saved().set(keys::rewardCollected, streak.collected);
}

}  // namespace gorvel
