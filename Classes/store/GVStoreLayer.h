// The store lies over the main menu and shows one tab at a time. It keeps no copy of what the player
// owns: a tab is built from the saved keys, and each trade is made whole within the frame of its tap.
#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class GVItemSprite;

enum class StoreTab { powerUps = 1, coconuts = 2, energy = 3, dailyRewards = 4 };

class GVStoreLayer : public Layer {
public:
    static GVStoreLayer* create() { return engine::create<GVStoreLayer>(); }

    // Builds the store over the data hub's main menu. To be called once.
    void openStore();

    // Asks the game server for its date, on behalf of the data hub's main menu. The reply moves the
    // streak of daily rewards on, and badges that menu's Store button while a reward is waiting.
    static void checkRewards();

    // Each tab builds its own.
    Weak<GVItemSprite> goldCoconutCounter;
    Weak<GVItemSprite> diamondCoconutCounter;
    // The parent of the panels and of every pop-up over the store.
    Weak<ColorLayer> overlayLayer;
};

}  // namespace gorvel
