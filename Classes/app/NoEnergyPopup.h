// What a player sees who wants to start a level with no life left.
#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

struct NoEnergyPopup {
    // Of the dim layer that carries it.
    int z;
    int shadeOpacity;

    // Each plays its own sound, if any. Close is handed the pop-up, to remove it.
    std::function<void(Node* popup)> onClose;
    std::function<void()> onAskAFriend;
    std::function<void()> onStore;
};

// Blocks the host with an empty busy indicator and puts the pop-up above that.
void showNoEnergyPopup(Node* host, NoEnergyPopup popup);

}  // namespace gorvel
