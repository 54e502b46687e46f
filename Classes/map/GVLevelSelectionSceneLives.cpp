// The two buttons in the map's corners: the lives, which lead to the store, and the way back.
#include "Classes/app/GVDataManager.h"
#include "Classes/app/GVLevelSelectionButton.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/map/GVLevelSelectionScene.h"
#include "Classes/map/MapRules.h"
#include "Classes/menu/GVGameModeScene.h"
#include "Classes/menu/GVMenuScene.h"

namespace gorvel {

void GVLevelSelectionScene::checkLife(float) {
    const int lives = std::clamp(saved().get(keys::remainingLives), 0, maxLives);
    if (std::exchange(shownLives, lives) != lives) drawEnergyBars();

    const bool full = lives == maxLives;
    energyButton->setEnabled(!full);
    energyButton->lifeTimeLabel->setText(full ? " " : "+");
    hub().getLifeLoadTime();
}

void GVLevelSelectionScene::drawEnergyBars() {
    for (Sprite* bar : std::exchange(energyBars, {})) bar->removeFromParent();
    for (int index = 0; index < shownLives; ++index) {
        Sprite* bar = Sprite::create(mapPicture("energy_bar.png"));
        if (shownLives == 1) bar->setColor(colors::red);
        energyBars.push_back(energyButton->add(bar, energyButton->at(0.15, 0.5) + bar->at(index + 0.5, 0)));
    }
}

void GVLevelSelectionScene::openStoreUI() {
    // Left set, it would turn a login from the main menu into a trip to the map.
    saved().set(keys::isInLevelSelectionScene, false);
    saved().set(keys::storePageCalled, true);
    director().replaceScene(GVMenuScene::createScene());
}

void GVLevelSelectionScene::onClickAskAFriend() {
    playClick();
    openStoreUI();
}

void GVLevelSelectionScene::goBackToGameModeScreen() {
    playClick();
    director().replaceScene(GVGameModeScene::createScene());
}

void GVLevelSelectionScene::onExitButtonPressed(KeyCode key) {
    if (key == KeyCode::back && backButton->isEnabled()) goBackToGameModeScreen();
}

}  // namespace gorvel
