// What the main menu's buttons and the back key do.
#include "Classes/app/ActivtyIndicator.h"
#include "Classes/app/Confirmation.h"
#include "Classes/app/GVApplication.h"
#include "Classes/app/GVFacebookManager.h"
#include "Classes/app/GVGoogleAnalytics.h"
#include "Classes/app/GVJniCommunicator.h"
#include "Classes/app/GVPurchaseManager.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/Urls.h"
#include "Classes/menu/GVGameModeScene.h"
#include "Classes/menu/GVMenuScene.h"
#include "Classes/menu/GVSettingLayer.h"
#include "Classes/store/GVStoreLayer.h"
#include "services/Services.h"

namespace gorvel {

namespace {

// Kept apart from clicked() because the store button reports its event on its own and decides
// separately whether to make a sound.
void logButton(std::string_view label) {
    logEvent("UI", "Main Menu", label);
}

// Analytics and the log each have their own name for a button.
void clicked(std::string_view label, std::string_view logLine) {
    logInfo("{}", logLine);
    logButton(label);
    playClick();
}

}  // namespace

void GVMenuScene::onClickPlay() {
    clicked("Start", "PLAY");
    leaveBareMenu();
    GVPurchaseManager::sharedManager()->removeIapLisiner();
    director().replaceScene(GVGameModeScene::createScene());
}

void GVMenuScene::onClickOpenSetting() {
    clicked("Settings", "SETTING");
    leaveBareMenu();
    // The pointer is kept because the back key and the login's reply reach the open panel through
    // it. openSetting() then saves the settings number, which makes the next back press close the
    // panel.
    settingLayer = add(GVSettingLayer::create(), {});
    ActivtyIndicator::activityIndicatorOnScene("", this);
    settingLayer->openSetting();
}

void GVMenuScene::onClickOpenStore() {
    logButton("Store");
    // With either saved flag set, the store opens without the click sound; the analytics event
    // goes out in both cases.
    if (!isStoreCalledFor()) playClick();
    leaveBareMenu();
    storeLayer = add(GVStoreLayer::create(), {});
    ActivtyIndicator::activityIndicatorOnScene("", this);
    storeLayer->openStore();
}

bool GVMenuScene::isStoreCalledFor() {
    return saved().get(keys::storePageCalled) || saved().get(keys::coconutPageCalled);
}

// Play, settings and store call this before they go on. It takes the request list down together
// with its poll, which would otherwise go on asking for requests beneath the new layer.
void GVMenuScene::leaveBareMenu() {
    removeRequestList();
    saved().set(keys::isInMenuScene, false);
}

// The store or the settings go away with the old scene. The new menu starts with fresh members, so
// the drawer is closed again and hasPendingRequests is false.
void GVMenuScene::onClickRereshPage() {
    playClick();
    director().replaceScene(createScene());
}

void GVMenuScene::onClickOpensocialLogin() {
    clicked("FBLogin", "socialLogin");
    GVFacebookManager::sharedManager()->loginToFaceBook(this);
}

void GVMenuScene::onClickLogOut() {
    playClick();
    GVFacebookManager::sharedManager()->logOutFromFaceBook(this);
}

void GVMenuScene::onClickOpenInvite() {
    playClick();
    GVFacebookManager::sharedManager()->inviteFriends(this);
}

void GVMenuScene::onClickOpenLeaderBoard() {
    clicked("Leaderboard", "LeaderBoard");
    // The sound and the event come before the connection check, so a tap made offline is still
    // heard and counted.
    if (ensureOnline(this)) GVJniCommunicator::sharedManager()->showAndroidLeaderBoard();
}

void GVMenuScene::onClickOpenFaceBookFanPage() {
    clicked("Fanpage", "FaceBookFanPage");
    if (ensureOnline(this)) openLink(services().settings.fanPageUrl);
}

void GVMenuScene::onClickOpenAchievements() {
    clicked("Achievement", "Achievements");
    if (ensureOnline(this)) GVJniCommunicator::sharedManager()->showAchievement();
}

void GVMenuScene::onExitButtonPressed(KeyCode key) {
    if (key != KeyCode::back || isBackKeyHandling) return;
    logInfo("_backButtonPressed, currentScene {}", static_cast<int>(currentScene()));
    switch (currentScene()) {
        case SceneNumber::menu:
            // A message is closed as by its close button, and nothing more.
            if (!GVFacebookManager::sharedManager()->closeMessage(this)) onAndroidBackButton();
            break;
        case SceneNumber::store:
        case SceneNumber::settings: onClickRereshPage(); break;
        // Both are pages of the settings panel, which saved these numbers itself. One press
        // returns to the first page; a second one, now under the settings number, closes the
        // panel.
        case SceneNumber::help:
        case SceneNumber::credits: settingLayer->openSetting(); break;
        case SceneNumber::loading:
        case SceneNumber::modes: break;
    }
}

void GVMenuScene::onAndroidBackButton() {
    // Whatever else blocks the menu, but a login's wait, would get mixed up with the question.
    if (childWithTag(busyIndicatorTag) && !saved().get(keys::loginInProgress)) return;
    logInfo("onAndroidBackButton");
    playClick();
    isBackKeyHandling = true;
    // Nor may the question stand beneath a message that the game has to give before it ends.
    auto question = std::make_shared<Weak<Node>>();
    // This handler is built before the pop-up exists, so it holds a shared slot that is filled
    // once showConfirmation returns. A plain Weak captured by value would stay empty. Answering
    // yes leaves isBackKeyHandling set, so further back presses are dropped while the game ends.
    const auto quit = [this, question] {
        playClick();
        closePopup(*question, this);
        GVApplication::quit();
    };
    *question = showConfirmation(this, {.question = "ARE YOU SURE YOU WANT TO QUIT ?",
                                        .onYes = quit,
                                        .onNo = [this](Node* popup) { onClickExitToMainMenu(popup); }});
}

void GVMenuScene::onClickExitToMainMenu(Node* popup) {
    playClick();
    // Clearing the flag lets the next back press ask the question again.
    isBackKeyHandling = false;
    closePopup(popup, this);
}

}  // namespace gorvel
