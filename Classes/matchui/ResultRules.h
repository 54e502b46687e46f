// How a finished match is rated, and how the player boasts of it.
#pragma once

#include "Classes/app/GameTables.h"

namespace gorvel {

// One to three stars for a won level. Later levels of an environment forgive fewer wrong items.
int starRating(int levelIndex, int wrongItems);

// The level index counts in the level mode only.
std::string shareText(GameMode mode, int levelIndex, int score);

}  // namespace gorvel
