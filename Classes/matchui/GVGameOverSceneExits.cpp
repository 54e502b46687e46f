// The ways on from a level's result: to the map, past a lost level, or to the store.
#include "Classes/app/Connection.h"
#include "Classes/app/GVFacebookManager.h"
#include "Classes/app/ServerRequest.h"
#include "Classes/app/Wallet.h"
#include "Classes/map/GVLevelSelectionScene.h"
#include "Classes/matchui/Match.h"
#include "Classes/menu/GVMenuScene.h"

namespace gorvel {

namespace {

// They have to be owned, but a skip does not take them.
constexpr int diamondsToSkip = 5;

// Call it only after beginLeaving has agreed, as the three ways to the map do.
void leaveForMap() {
    match().gameUI->leaveFor(GVLevelSelectionScene::createScene());
}

}  // namespace

// The first exit to get through sets leavingScene, which then stays set, so a second press cannot
// start another change of scene. The order of the two tests counts: while the details page is open
// the flag is not touched, and the exits still work after it closes.
bool GVGameOverScene::beginLeaving() {
    return !detailsClicked && !std::exchange(leavingScene, true);
}

void GVGameOverScene::onClickNextLevelScene() {
    if (!beginLeaving()) return;
    logEvent("Game UI", "Winning Screen", "Next");
    playClick();
    leaveForMap();
}

void GVGameOverScene::onClickLevelSelectionScene(Node* layer) {
    playClick();
    match().gameUI->ask(layer, {mapQuestion, [this] {
                                    // Asked once the player has said yes, not before the question,
                                    // so that a refusal leaves the other exits usable.
                                    if (!beginLeaving()) return;
                                    logEvent("Game UI", screenName(), "Map");
                                    GVFacebookManager::sharedManager()->removeFacebookLisiner();
                                    leaveForMap();
                                }});
}

void GVGameOverScene::onClickSkipButton(Node* layer) {
    playClick();
    logEvent("Game UI", "Losing screen", "Skip Lavel Attempt");
    // Exactly 5 diamonds are enough; with 4 the player is offered the store instead.
    if (wallet::count(keys::diamondCoconuts) >= diamondsToSkip) {
        match().gameUI->ask(layer,
                            {"ARE YOU SURE YOU WANT TO SKIP CURRENT LEVEL ?", [this] { skipLevel(); }});
        return;
    }
    const auto openStore = [this] {
        if (!beginLeaving()) return;
        saved().set(keys::coconutPageCalled, true);
        match().gameUI->leaveFor(GVMenuScene::createScene());
    };
    match().gameUI->ask(layer, {.question = "NOT ENOUGH DIAMOND, DO YOU WANT TO PURCHASE ?",
                                .onYes = openStore,
                                .yesPicture = "GameScene/Popups/store_btn.PNG",
                                .yesPressedPicture = "GameScene/Popups/store_btnOC.PNG",
                                .textSize = 25});
}

void GVGameOverScene::skipLevel() {
    if (!beginLeaving()) return;
    logEvent("Game UI", "Losing screen", "Skip Lavel Success");
    // The level is opened in the store before the map scene is created.
    openNextLevel();
    leaveForMap();
}

// Serves both a win and a skip, and may run again for the same result. The top level only rises:
// replaying level 4 with 12 saved leaves 12. After the last level the stored number equals
// levelCount, one past the map's levels, which is why clampLevel exists on the reading side.
void GVGameOverScene::openNextLevel() {
    const int next = playedLevel() + 1;
    saved().set(keys::levelUnlocked(next), true);
    saved().set(keys::topLevel, std::max(saved().get(keys::topLevel), next));
    if (connection() == Connection::loggedIn && isProgressSynced()) {
        match().gameLayer->saveScoreInServer();
        saveUserTopLevel();
    }
}

void GVGameOverScene::saveUserTopLevel() {
    topLevelSaveRequest().send("GET Toplevel");
}

}  // namespace gorvel
