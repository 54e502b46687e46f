// Restarting and leaving a match, from the pause menu or from the result screen.
#include "Classes/app/NoEnergyPopup.h"
#include "Classes/map/GVLevelSelectionScene.h"
#include "Classes/matchui/Match.h"
#include "Classes/menu/GVMenuScene.h"

namespace gorvel {

namespace {

// The screen on which the player stands, as analytics knows it.
std::string_view hostScreen() {
    // The result screen counts as the host once it is shown. Until then these questions can only
    // come from the pause menu.
    const GVGameOverScene& results = *match().gameOverScene;
    return results.isGameOverShown ? results.screenName() : "Pause";
}

}  // namespace

void GVGameUI::leaveFor(Scene* scene) {
    // onClickPauseGame() stops the director, and replacing the scene does not start it again, so
    // without this the next screen would stand still.
    director().resume();
    director().replaceScene(scene);
}

void GVGameUI::ask(Node* host, Confirmation confirmation) {
    // The No handler is set here for every question, so whatever a caller put into onNo is
    // overwritten.
    confirmation.onNo = [this, host](Node* popup) { onClickExitToMainMenu(popup, host); };
    showConfirmation(host, std::move(confirmation));
}

void GVGameUI::onClickExitToMainMenu(Node* popup, Node* host) {
    playClick();
    closePopup(popup, host);
}

void GVGameUI::checkLifeAvailable(Node* host) {
    playClick();
    if (isLevelMode()) {
        // Nothing else in a match grants the lives that have come back during it.
        if (hub().getIsLifeNeedLoad()) hub().getLifeLoadTime();
        // Only the level mode spends lives, so the other modes go straight to the question. The
        // count is read after the refresh above, so that a life that has just come back is enough
        // for a restart.
        if (hub().lives() == 0) {
            showNoEnergyPopup(host,
                              {.z = 1202,
                               .shadeOpacity = 120,
                               .onClose = [this, host](Node* popup) { onClickExitToMainMenu(popup, host); },
                               .onAskAFriend = [this] { onClickAskAFriend(); },
                               .onStore = [this] { leaveForEnergyTab(); }});
            return;
        }
    }
    onClickRefreshGameScene(host);
}

// Friends are asked where lives are sold: on the store's energy tab.
void GVGameUI::onClickAskAFriend() {
    logInfo("ASK A FRIEND CLICKED");
    leaveForEnergyTab();
}

void GVGameUI::leaveForEnergyTab() {
    dropHeldSounds();
    // Must be set before the menu scene is created, because the menu asks while it is being built
    // whether it should open the store.
    saved().set(keys::storePageCalled, true);
    leaveFor(GVMenuScene::createScene());
}

void GVGameUI::onClickRefreshGameScene(Node* host) {
    restartArmed = true;
    ask(host, {"ARE YOU SURE YOU WANT TO RESTART ?", [this] { restart(); }});
}

void GVGameUI::restart() {
    // Each opening of the question arms one restart, and the exchange uses it up. A second tap on
    // Yes therefore ends here and cannot take another life.
    if (!std::exchange(restartArmed, false)) return;
    // Goes before the click sound, since stopping all effects afterwards would cut the click off
    // too.
    dropHeldSounds();
    playClick();
    if (!isLevelMode()) {
        saved().set(keys::runEnvironment, 0);
        saved().set(keys::environmentChanging, false);
        // The run goes back to environment 0, and with environmentChanging cleared it opens with a
        // count-down again. If the fetch reports failure, the director is not resumed and a paused
        // match stays paused.
        if (GVLevelManager::sharedManager()->fetchPlistfileForEndlesAndTimerMode()) director().resume();
        return;
    }
    match().gameManager->restorePace();
    logEvent("Game UI", hostScreen(), match().gameOverScene->levelWon ? "Restart" : "Retry");
    // The life is taken only once the player has confirmed, so answering No costs nothing.
    hub().decreaseLife(1);
    leaveFor(GVGameScene::createScene());
}

void GVGameUI::onClickGoBackToHomeScreen(Node* host) {
    playClick();
    ask(host, {"ARE YOU SURE YOU WANT TO GO BACK TO HOME SCREEN?", [this] {
                   dropHeldSounds();
                   playClick();
                   logEvent("Game UI", hostScreen(), "Home");
                   leaveFor(GVMenuScene::createScene());
               }});
}

void GVGameUI::onClickLevelSelectionScene(Node* host) {
    playClick();
    // Starts loading the map's pictures while the player is still reading the question.
    GVLevelSelectionScene::prefetchPictures();
    ask(host, {mapQuestion, [this] {
                   dropHeldSounds();
                   playClick();
                   logEvent("Game UI", "Pause", "Map");
                   leaveFor(GVLevelSelectionScene::createScene());
               }});
}

}  // namespace gorvel
