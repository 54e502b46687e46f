// The two buttons in the map's corners: the lives, which lead to the store, and the way back.
#include "Classes/app/GVDataManager.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/Widgets.h"
#include "Classes/map/GVLevelSelectionScene.h"
#include "Classes/menu/GVGameModeScene.h"
#include "Classes/menu/GVMenuScene.h"

namespace gorvel {

void GVLevelSelectionScene::checkLife(float) {
    const int lives = hub().lives();
    if (std::exchange(shownLives, lives) != lives) drawEnergyBars();

    const bool full = lives == maxLives;
    energyButton->setEnabled(!full);
    energyButton->lifeTimeLabel->setText(full ? " " : "+");
    hub().getLifeLoadTime();
}

void GVLevelSelectionScene::drawEnergyBars() {
    for (Sprite* bar : energyBars) bar->removeFromParent();
    energyBars = addEnergyBars(energyButton, shownLives);
    if (shownLives == 1) energyBars.front()->setColor(colors::red);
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
