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
    auto* base =
        shade->add(Sprite::create("GameScene/Game Won & Lost screen/youlost/Base.PNG"), screen().centre(), 3);

    auto* title = Sprite::create("GameScene/Popups/No energy/No Energy.PNG");
    base->add(title, {base->width() / 2, base->height() - title->height() / 2.2});
    auto* close = addButton(
        base, "GameScene/Game Won & Lost screen/youWin/Cross_btn.PNG", {}, {},
        [shade, onClose = std::move(popup.onClose)] { onClose(shade); }, 6);
    close->setPosition({base->width() - close->width() / 2, base->height() / 1.1 + close->height() / 2.5});

    addRechargePanel(base, std::move(popup.onAskAFriend));

    auto* store = Button::create("GameScene/Popups/store_btn.PNG", "GameScene/Popups/store_btnOC.PNG");
    store->onClick(std::move(popup.onStore));
    base->add(store, {base->width() / 2, base->y() - base->height() / 1.25}, 6);
}

}  // namespace gorvel
