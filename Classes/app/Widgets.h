// The small pieces that screens and pop-ups are put together from.
#pragma once

#include "Classes/app/GVLevelSelectionButton.h"

namespace gorvel {

inline constexpr std::string_view boardPicture = "GameScene/Game Won & Lost screen/youlost/Base.PNG";

// A black veil over the whole screen, which keeps touches from what it dims.
ColorLayer* addDimLayer(Node* parent, int opacity, int z = 0);

// A button in a menu of its own, which is its parent and has the z. The handler plays the click.
GVLevelSelectionButton* addButton(Node* parent, std::string_view normal, std::string_view pressed,
                                  Point position, MenuItem::Callback onClick, int z = 0);

// The same without a menu, which lets it lie in a scroll view or on another button.
Button* clickButton(std::string_view normal, std::string_view pressed, std::function<void()> onClick);

// The arrow that leads out of a screen, in a menu of its own. It starts in the top left corner.
GVLevelSelectionButton* addBackButton(Node* parent, MenuItem::Callback onClick, int z);
// In a menu of its own, for the caller to place.
GVLevelSelectionButton* addWatchAdButton(Node* parent, MenuItem::Callback onClick, int z);

// The tall wooden board of the results and of the large pop-ups.
Sprite* addBoard(Node* parent, Point position, int z = 0);
// What crowns a board that can be closed: a ribbon, and a cross beside it with that z.
void addBoardHeader(Node* board, std::string_view ribbonPicture, MenuItem::Callback onClose, int z);

// The small pop-up's base, in the middle of the screen.
Sprite* addPopUpBase(Node* parent, int z = 0);
// Fills the middle of a pop-up's base, in smaller letters if need be.
Label* addPopUpText(Node* base, std::string_view text, int z = 0);
// The cross on the top right corner of a pop-up's base.
GVLevelSelectionButton* addCloseButton(Node* base, MenuItem::Callback onClick, int z = 0);

// Bounces at its ends, and keeps a white bar showing.
ScrollView* createScrollList(ScrollView::Direction direction, Size size, int barOpacity = 255);

// Fills an energy meter from the left with a bar for each life, and hands the bars back.
std::vector<Sprite*> addEnergyBars(Node* meter, int lives);

// A name as the lists of friends and leaders have room for it.
std::string shortName(std::string_view name);

// The springy entrance of titles and buttons, from wherever the node stands.
void slideTo(Node* node, Point target);
// Swells and shrinks for ever, taking that long each way.
Action pulse(double seconds, float largest, float smallest);

}  // namespace gorvel
