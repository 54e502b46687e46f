// The offer to go on after a loss, for a video or for coconuts.
#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

struct ReviveChoices {
    std::function<void()> watchAd;
    std::function<void()> payCoconuts;
    std::function<void()> decline;
};

Node* addRevivePanel(Node& scene, ReviveChoices choices);

// Blocks the panel until it is closed.
void showNotEnoughCoconuts(Node& panel);

}  // namespace gorvel
