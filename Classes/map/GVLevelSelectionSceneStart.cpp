// From the level pop-up's Play to the match: by way of a tip, or of the store when no life is left.
#include "Classes/GVGameScene/GVLevelManager.h"
#include "Classes/app/ActivtyIndicator.h"
#include "Classes/app/AdviceSplash.h"
#include "Classes/app/GVDataManager.h"
#include "Classes/app/GVFacebookManager.h"
#include "Classes/app/GVGoogleAnalytics.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/GVUIButton.h"
#include "Classes/app/NoEnergyPopup.h"
#include "Classes/map/GVLevelSelectionScene.h"
#include "Classes/map/MapRules.h"
#include "Classes/matchui/GVGameUI.h"

namespace gorvel {

void GVLevelSelectionScene::startLevel(Sprite* base) {
    playClick();
    if (playPressed) return;
    const bool hasLife = hub().lives() > 0;
    // Found out here, a fault leaves the player on a pop-up that can be closed.
    if (hasLife && !GVLevelManager::canPlayLevel(selectedLevel)) return;

    playPressed = true;
    setLevelPopUpRaised(base, false);
    if (hasLife) {
        showSplash();
    } else {
        showNoEnergy(base);
    }
}

void GVLevelSelectionScene::showNoEnergy(Sprite* base) {
    showNoEnergyPopup(this, {.z = 2000,
                             .shadeOpacity = 210,
                             .onClose = [this, base](Node* shade) { onClickExitToMainMenu(shade, base); },
                             .onAskAFriend = [this] { onClickAskAFriend(); },
                             .onStore = [this] { onClickAskAFriend(); }});
}

// The busy indicator stays, as the ground of the level pop-up.
void GVLevelSelectionScene::onClickExitToMainMenu(Node* shade, Sprite* base) {
    playClick();
    playPressed = false;
    removeChild(shade);
    setLevelPopUpRaised(base, true);
}

void GVLevelSelectionScene::showSplash() {
    saved().set(keys::mapOffsetAtLevelStart, mapOffsetFor(selectedLevel, *levelButtons[selectedLevel]));
    http().dropAll();
    logEvent("Game Selection", "Arcade",
             fmt::format("EnvironMent Name {} & Environment Number {}",
                         environmentNames[environmentOfLevel(selectedLevel)],
                         levelNumberInEnvironment(selectedLevel)));

    const std::string& tip = levelFile.tips[world().random() % LevelFile::tipCount];
    showAdviceSplash(this, Advice::tip, tip, [this] { onClickSkip(); });
    // The splash covers the map for good, and the match's pictures need the room.
    for (Sprite* piece : mapPieces) piece->dropPicture();
    GVGameUI::prefetchPictures();
}

void GVLevelSelectionScene::onClickSkip() {
    if (!skipEnabled) return;
    playClick();
    if (!GVLevelManager::canPlayLevel(selectedLevel)) return;
    skipEnabled = false;
    hub().decreaseLife(1);
    GVLevelManager::sharedManager()->fetchPlistFile(LevelFile::rootKey, selectedLevel);
    GVFacebookManager::sharedManager()->removeFacebookLisiner();
}

}  // namespace gorvel
