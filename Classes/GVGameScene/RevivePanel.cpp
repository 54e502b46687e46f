/*
 * Builds the offer to revive as a dimmed layer over the scene, and the notice shown over it when
 * coconuts run short. The three callbacks are moved into the buttons. Nothing here takes the offer
 * down, so addRevivePanel returns its node to the caller for that.
 */
#include "Classes/GVGameScene/RevivePanel.h"

#include "Classes/GVGameScene/MatchParts.h"
#include "Classes/app/ActivtyIndicator.h"
#include "Classes/app/Confirmation.h"
#include "Classes/app/Styles.h"
#include "Classes/app/Widgets.h"

namespace gorvel {

Node* addRevivePanel(Node& scene, ReviveChoices choices) {
    Node* panel = addDimLayer(&scene, 150, depth::revivePanel);
    Sprite* base = panel->add(Sprite::create("GameScene/PauseScreen/Base.PNG"), screen().centre(), 3);
    base->add(Sprite::create("MenuScene/Revive/Revive.PNG"), base->at(0.5, 0.5 + 1 / 2.9), 5);

    addButton(base, "MenuScene/Revive/Watch Ad.PNG", "MenuScene/Revive/Watch AdOC.PNG", base->at(0.5, 0.6),
              std::move(choices.watchAd), 6);
    base->add(Label::create("OR", styles::message), base->centre(), 6);
    Node* pay = addButton(base, "MenuScene/Store/Store_Powerups/Buy btn.PNG",
                          "MenuScene/Store/Store_Powerups/Buy btnOC.PNG", base->at(0.5, 0.4),
                          std::move(choices.payCoconuts), 6);
    pay->add(Sprite::create("MenuScene/Revive/Coconut Icon.PNG"), pay->at(0.3, 0.5));
    // Taken from revivePrice, so the label follows a change of the price.
    pay->add(Label::create(std::to_string(revivePrice), styles::message), pay->at(0.55, 0.5), 6);
    addButton(base, "GameScene/Game Won & Lost screen/youWin/Cross_btn.PNG",
              "GameScene/Game Won & Lost screen/youWin/Cross_btnOC.PNG", base->at(0.95, 0.95),
              std::move(choices.decline), 6);

    base->add(GVItemSprite::createGoldCounter(), base->at(0.4, 0.25), 2);
    base->add(GVItemSprite::createDiamondCounter(), base->at(0.6, 0.25), 2);
    return panel;
}

void showNotEnoughCoconuts(Node& panel) {
    ActivtyIndicator::activityIndicatorOnScene("", &panel);
    // The indicator and the notice share the panel as host. One step above hostZ puts the notice,
    // with its close button, over the layer that blocks touches.
    Node* popup = addDimLayer(&panel, 210, ActivtyIndicator::hostZ + 1);
    Sprite* base = addPopUpBase(popup);
    base->add(Label::create("NOT ENOUGH COCONUT'S", styles::message.withSize(25)), base->centre());
    // The lambda holds the panel by reference, which must therefore live as long as the button can
    // be pressed.
    addCloseButton(base, [popup, &panel] {
        playClick();
        closePopup(popup, &panel);
    });
}

}  // namespace gorvel
