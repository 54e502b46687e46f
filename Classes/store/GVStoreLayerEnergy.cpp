// The tab that shows the player's lives, sells a full set of them, and asks friends for one.
#include "Classes/app/GVDataManager.h"
#include "Classes/app/GVFacebookManager.h"
#include "Classes/app/GVGoogleAnalytics.h"
#include "Classes/app/GVJniCommunicator.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/HBGameUtility.h"
#include "Classes/app/Widgets.h"
#include "Classes/store/GVStoreLayer.h"
#include "Classes/store/StorePieces.h"

namespace gorvel {

namespace {

// Both the price on the button and the sum charged come from here, so they cannot drift apart.
constexpr int restorePrice = 10;
constexpr std::string_view energyFullText = "Energy is full!";

}  // namespace

// The meter and the badge must be in place before showLives writes to them. The counters are
// needed too, because payGold refreshes them after a purchase.
void GVStoreLayer::loadEnergyLayer() {
    beginTab(StoreTab::energy);
    auto* base =
        contentPanel->add(Sprite::create("MenuScene/Store/Energy/Energy base.PNG"), contentPanel->centre());
    energyMeter = base->add(Sprite::create("GameScene/MapBackGround/energy_empty.png"), base->centre(), 50);
    livesCountLabel = store::addCountBadge(*base, base->at(1 / 16.0, 1 / 1.1), 35);
    showLives();
    addCoconutCountersBeside(*base);
    addRestoreButton(*base);
    // Decided once, when the tab is built. The button stays after a refill, which is why
    // onAskAFriend tests the lives again.
    if (hub().lives() < maxLives) addAskAFriendButton(*base);
}

void GVStoreLayer::addRestoreButton(Sprite& base) {
    auto* button = clickButton(store::buyPicture, store::buyPressedPicture, [this] { onRestoreLives(); });
    base.add(button, base.at(0.5, 1 / 8.0));
    store::addGoldPrice(*button, restorePrice, 2.2, 1.4);
}

void GVStoreLayer::addAskAFriendButton(const Sprite& base) {
    auto* button = clickButton("MenuScene/Store/Energy/Ask a friend btn.PNG",
                               "MenuScene/Store/Energy/Ask a friend btnOC.PNG", [this] { onAskAFriend(); });
    contentPanel->add(button,
                      base.position() + Point(base.width() / 6 - button->width() / 4, -base.height()));
}

// The old bars are removed first, or each call would lay a new set over the last.
void GVStoreLayer::showLives() {
    livesCountLabel->setText(std::to_string(hub().lives()));
    energyMeter->removeAllChildren();
    addEnergyBars(energyMeter, hub().lives());
}

void GVStoreLayer::onRestoreLives() {
    // Tested before paying, so that a player with full lives is not charged.
    if (hub().lives() == maxLives) return showMessage(energyFullText);
    // A failed payment has already opened the coconut tab, so the meter and the label must not be
    // touched after it.
    if (!payGold(restorePrice)) return;

    logEvent("Store", "Lives", "Restore Lives");
    // Sets the full number instead of adding to what is left, and does so before showLives reads
    // the lives back.
    saved().set(keys::remainingLives, maxLives);
    showLives();
}

void GVStoreLayer::onAskAFriend() {
    if (hub().lives() == maxLives) return showMessage(energyFullText);

    playClick();
    const bool loggedIn = saved().get(keys::loggedIn);
    // The connection is tested before the login, as both the login and the request need it.
    // Offline, a player who is not logged in is asked to connect to Facebook, and one who is gets
    // the offline message.
    if (!HBGameUtility::checkIsNetworkAvailable()) {
        showMessage(loggedIn ? messages::offline : "Please Connect To Facebook!");
    } else if (!loggedIn) {
        GVFacebookManager::sharedManager()->connectToFaceBookPopup(overlayLayer);
    } else {
        GVJniCommunicator::sharedManager()->sendFaceBookLifeRequest();
    }
}

}  // namespace gorvel
