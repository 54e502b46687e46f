// What the help page scrolls through: illustrated tips, then what the game is about.
#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

void fillHelpList(ScrollView& list);

}  // namespace gorvel
