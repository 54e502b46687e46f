// The map's rules, apart from the nodes that show them. Levels count from 0.
#pragma once

#include <string>
#include <string_view>

#include "Classes/Prelude.h"

namespace gorvel {

// The full name of one of the map's own pictures.
std::string mapPicture(std::string_view name);

// Which of the four colours of bin a level's button has, from 1.
int levelPictureSet(int level);
// Buttons are smaller where the road is further away.
float levelButtonScale(int level);

// The saved offset that stands for the right end of the map.
inline constexpr double fullMapOffset = 6950.4;
// The offset to come back to after a match on the level with this button.
float mapOffsetFor(int level, const Node& button);

// The saved levels, whatever the store holds, as levels that the map has.
int clampLevel(int level);
bool isLevelOpen(int level);
// The sum of the saved best scores, as far as an int goes.
int totalBestScore(int firstLevel, int count);

}  // namespace gorvel
