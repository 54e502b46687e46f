// What more than one tab of the store is made of.
#pragma once

#include "Classes/app/Styles.h"

namespace gorvel::store {

inline constexpr std::string_view buyPicture = "MenuScene/Store/Store_Powerups/Buy btn.PNG";
inline constexpr std::string_view buyPressedPicture = "MenuScene/Store/Store_Powerups/Buy btnOC.PNG";

// A price in gold coconuts. The number and the icon stand at the button's width over their divisors.
void addGoldPrice(Node& button, int price, double numberDivisor, double iconDivisor);

// The round badge that tells how many of a thing the player has. Its label starts empty.
Label* addCountBadge(Node& parent, Point position, float textSize);

}  // namespace gorvel::store
