/*
 * Builds the pop-up as one tree under a dim layer: the board hangs from the layer, and the header,
 * recharge panel and store button from the board. The caller's callbacks are moved into the
 * buttons, and closing passes the dim layer back as the node to remove.
 */
#include "Classes/app/NoEnergyPopup.h"

#include "Classes/app/ActivtyIndicator.h"
#include "Classes/app/Styles.h"
#include "Classes/app/Widgets.h"

namespace gorvel {

namespace {

void addRechargePanel(Node* base, MenuItem::Callback onAskAFriend) {
    auto* panel =
        base->add(Sprite::create("GameScene/Game Won & Lost screen/Details/Base.PNG"), base->centre());
    panel->add(Label::create("RECHARGING ENERGY...", styles::message, {panel->size().scaled(0.8, 0.8)}),
               panel->at(0.5, 0.85), 1);
    auto* battery =
        panel->add(Sprite::create("GameScene/Popups/No energy/battery icon.PNG"), panel->at(0.5, 0.7));
    // Placed by the battery's height: one 40 units high puts this text 80 below the battery's
    // position.
    panel->add(Label::create("WAIT FOR 5 MINUTES FOR ENERGY TO BE RESTORED OR ASK A FRIEND", styles::message,
                             {panel->size().scaled(0.9, 0.8)}),
               battery->position() - Point(0, 2 * battery->height()), 6);

    auto* ask = addButton(panel, "GameScene/Popups/No energy/Ask a friend btn.PNG", {}, {},
                          std::move(onAskAFriend), 6);
    ask->setPosition({panel->width() / 2, panel->y() - panel->height() + ask->height() * 0.4});
}

}  // namespace

void showNoEnergyPopup(Node* host, NoEnergyPopup popup) {
    ActivtyIndicator::activityIndicatorOnScene("", host);
    Node* shade = addDimLayer(host, popup.shadeOpacity, popup.z);
    Sprite* base = addBoard(shade, screen().centre(), 3);
    // Close calls onClose without a check, so it must be set: calling an empty std::function
    // throws.
    addBoardHeader(
        base, "GameScene/Popups/No energy/No Energy.PNG",
        [shade, onClose = std::move(popup.onClose)] { onClose(shade); }, 6);

    addRechargePanel(base, std::move(popup.onAskAFriend));

    auto* store = clickButton("GameScene/Popups/store_btn.PNG", "GameScene/Popups/store_btnOC.PNG",
                              std::move(popup.onStore));
    base->add(store, {base->width() / 2, base->y() - base->height() / 1.25}, 6);
}

}  // namespace gorvel
