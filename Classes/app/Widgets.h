// The small pieces that screens and pop-ups are put together from.
#pragma once

#include "Classes/app/GVLevelSelectionButton.h"

namespace gorvel {

// A black veil over the whole screen, which keeps touches from what it dims.
ColorLayer* addDimLayer(Node* parent, int opacity, int z = 0);

// A button in a menu of its own, which is its parent and has the z. The handler plays the click.
GVLevelSelectionButton* addButton(Node* parent, std::string_view normal, std::string_view pressed,
                                  Point position, MenuItem::Callback onClick, int z = 0);

// The small pop-up's base, in the middle of the screen.
Sprite* addPopUpBase(Node* parent, int z = 0);
// Fills the middle of a pop-up's base, in smaller letters if need be.
Label* addPopUpText(Node* base, std::string_view text, int z = 0);
// The cross on the top right corner of a pop-up's base.
GVLevelSelectionButton* addCloseButton(Node* base, MenuItem::Callback onClick, int z = 0);

// The springy entrance of titles and buttons, from wherever the node stands.
void slideTo(Node* node, Point target);
// Swells and shrinks for ever, taking that long each way.
Action pulse(double seconds, float largest, float smallest);

}  // namespace gorvel
