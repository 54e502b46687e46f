// The streak of daily rewards, as the save file keeps it.
#pragma once

#include "Classes/store/RewardSchedule.h"

namespace gorvel {

// A saved date or day that makes no sense is left out, so the next check starts the streak afresh.
Streak savedStreak();
void saveStreak(const Streak& streak);

}  // namespace gorvel
