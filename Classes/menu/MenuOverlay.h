// What the store and the settings have in common: each is a panel as large as the design size, on a veil
// over the main menu, with a row of buttons at its foot.
#pragma once

#include "Classes/app/ActivtyIndicator.h"
#include "Classes/app/Widgets.h"
#include "Classes/menu/GVMenuScene.h"

namespace gorvel {

// It lies above the busy indicator with which the main menu shuts off its own buttons.
inline ColorLayer* addMenuOverlay() {
    return addDimLayer(hub().menuScene, 200, ActivtyIndicator::hostZ + 3);
}

inline float footerY(const Node& panel, const Node& button) {
    return 0.09f * panel.height() + button.height() / 3.2f;
}

// The button that closes the overlay. It slides in from the left.
inline Node* addFooterBackButton(Node* panel) {
    Node* back = addBackButton(
        panel, [] { hub().menuScene->onClickRereshPage(); }, 3);
    back->setPosition({screen().x - back->width(), footerY(*panel, *back)});
    slideTo(back, {screen().x + back->width() / 1.8, back->y()});
    return back;
}

inline void slideInFromTheRight(Node* button, float y) {
    button->setPosition({screen().right() + button->width(), y});
    slideTo(button, {screen().right() - button->width() / 2, y});
}

}  // namespace gorvel
