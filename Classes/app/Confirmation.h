// The question with two answers that stands before every step which cannot be taken back.
#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

struct Confirmation {
    std::string_view question;
    // Each answer plays its own sound. No is handed the pop-up, to close it.
    std::function<void()> onYes;
    std::function<void(Node* popup)> onNo;

    std::string_view yesPicture = "GameScene/Popups/Yes btn.PNG";
    std::string_view yesPressedPicture = "GameScene/Popups/Yes btnOC.PNG";
    float textSize = 30;
};

// Blocks the host with an empty busy indicator and puts the pop-up above that, and hands it back.
Node* showConfirmation(Node* host, Confirmation confirmation);

// Takes a pop-up off its host, and the busy indicator with it.
void closePopup(Node* popup, Node* host);

}  // namespace gorvel
