// The tab that sells power-ups, one at a time, for gold coconuts.
#include "Classes/app/GVGoogleAnalytics.h"
#include "Classes/app/GVLevelSelectionButton.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/GameTables.h"
#include "Classes/app/Wallet.h"
#include "Classes/store/GVStoreLayer.h"
#include "Classes/store/StorePieces.h"

namespace gorvel {

namespace {

// One price holds for all the cards: it is what addLabelToPowerUp shows and what onpowerUpPurchase
// charges.
constexpr int powerUpPrice = 10;

struct PowerUpCard {
    PowerUp powerUp;
    // Also the file name of the card's pictures: "Magnet" loads Magnet.PNG for the words and
    // Magnet Icon.PNG for the icon.
    std::string_view name;
    // In fractions of the card.
    Point iconPlace;
    Point namePlace;
};

// From top to bottom.
constexpr std::array<PowerUpCard, 4> powerUpCards{{
    {PowerUp::slowMo, "Slow mo", {1 / 3.9, 0.5}, {1 / 1.4, 1 / 1.8}},
    {PowerUp::thunder, "Thunderbolt", {1 / 4.1, 0.5}, {1 / 1.6, 1 / 1.8}},
    {PowerUp::magnet, "Magnet", {1 / 3.9, 1 / 1.9}, {1 / 1.4, 1 / 1.8}},
    {PowerUp::heal, "Heal", {1 / 3.9, 0.5}, {1 / 1.4, 1 / 1.8}},
}};

Sprite* cardPicture(std::string_view name, std::string_view suffix = {}) {
    return Sprite::create(fmt::format("MenuScene/Store/Store_Powerups/{}{}.PNG", name, suffix));
}

}  // namespace

void GVStoreLayer::loadPowerUpLayer() {
    beginTab(StoreTab::powerUps);
    auto* menu = contentPanel->add(Menu::create(), {}, 3);

    Point place{screen().centre().x, contentPanel->height() * 0.66};
    for (std::size_t index = 0; index < powerUpCards.size(); ++index) {
        const Sprite* card = addPowerUpCard(index, place, *menu);
        if (index == 0) addCoconutCountersBeside(*card);
        // The step is 1/1.8 + 1/2, about 1.06 card heights: cards 180 high stand 190 apart, which
        // leaves a gap of 10.
        place = place - Point(0, card->height() / 1.8 + card->height() / 2);
    }
    // The badges start empty, and their counts can be filled in only now that each card has stored
    // its label.
    changePowerUplabels();
}

// The index picks both the offer and the label's slot, and changePowerUplabels relies on the two
// matching.
Sprite* GVStoreLayer::addPowerUpCard(std::size_t powerUpCardIndex, Point position, Menu& menu) {
    const PowerUpCard& offer = powerUpCards[powerUpCardIndex];
    auto* card = contentPanel->add(cardPicture("Powerup base"), position);
    powerUpCountLabels[powerUpCardIndex] = addPowerUpCountPlaceHolder(*card);
    card->add(cardPicture(offer.name, " Icon"), card->at(offer.iconPlace.x, offer.iconPlace.y));
    card->add(cardPicture(offer.name), card->at(offer.namePlace.x, offer.namePlace.y));

    auto* buy = GVLevelSelectionButton::create(store::buyPicture, store::buyPressedPicture);
    buy->powerUpId = static_cast<int>(offer.powerUp);
    // The callback needs the button itself to learn which power-up was bought, so it is set after
    // creation.
    buy->setCallback([this, buy] { onpowerUpPurchase(*buy); });
    // The button is a child of the menu, not of the card, so its place is reckoned from the card's
    // position.
    menu.add(buy, position + Point(card->width() / 4, -card->height() / 3));
    addLabelToPowerUp(*buy);
    return card;
}

Label* GVStoreLayer::addPowerUpCountPlaceHolder(Sprite& card) {
    return store::addCountBadge(card, card.at(1 / 14.0, 1 / 1.2), 30);
}

void GVStoreLayer::addLabelToPowerUp(Node& button) {
    store::addGoldPrice(button, powerUpPrice, 2.5, 1.5);
}

void GVStoreLayer::onpowerUpPurchase(const GVLevelSelectionButton& button) {
    playClick();
    // When the payment does not go through, nothing is logged or added to the stock.
    if (!payGold(powerUpPrice)) return;

    const Key<int> stock = powerUpStock(static_cast<PowerUp>(button.powerUpId));
    logEvent("Store", "Powerups", stock.name.view());
    wallet::add(stock, 1);
    changePowerUplabels();
}

// Reads every count back from the wallet, so a purchase needs no count of its own. All the labels
// must exist by then.
void GVStoreLayer::changePowerUplabels() {
    for (std::size_t index = 0; index < powerUpCards.size(); ++index) {
        const int owned = wallet::count(powerUpStock(powerUpCards[index].powerUp));
        powerUpCountLabels[index]->setText(std::to_string(owned));
    }
}

}  // namespace gorvel
