#include "Classes/app/GVApplication.h"

#include <cmath>

#include "Classes/GVGameScene/GVGameScene.h"
#include "Classes/app/ActivtyIndicator.h"
#include "Classes/app/GVDataManager.h"
#include "Classes/app/GVFacebookManager.h"
#include "Classes/app/GVJniCommunicator.h"
#include "Classes/app/StartUpScreens.h"
#include "Classes/matchui/GVGameUI.h"
#include "Classes/menu/GVMenuScene.h"

namespace gorvel {

namespace {

// While commits fail, the store tries again about once a second. The player is told once, and again on
// quitting, when what was won since would be lost. Once progress is saved again, the message goes.
struct SaveWarning {
    Weak<Node> shown;
    // What is to follow the message, whether the player closes it or it goes by itself.
    std::function<void()> afterClose;
    bool holdsTheGame = false;
    bool atQuit = false;
};

// A revive video sends the game to the background too, and must find the match as it left it.
void pauseLivePlay() {
    if (!saved().get(keys::isInGameScene) || saved().get(keys::calledAdScreen)) return;
    logInfo("Pause Is Called");
    if (const GVGameScene* match = hub().runningMatch()) match->gameUI->onClickPauseGame();
}

// The game goes on as the message found it: a match that it paused stays under the pause menu until the
// player resumes, and a quit that waited on it goes ahead.
void takeDownWarning() {
    SaveWarning& warning = shared<SaveWarning>();
    if (Node* shown = warning.shown) shown->removeFromParent();
    if (std::exchange(warning.holdsTheGame, false)) director().resume();
    if (const auto afterClose = std::exchange(warning.afterClose, {})) afterClose();
}

// Over every screen and its pop-ups, which no clock moves on meanwhile: a count-down, say, would start
// play beneath it. Only the message hears the keys, and the back key closes it.
void warnOfUnsavedProgress(std::function<void()> afterClose = {}) {
    SaveWarning& warning = shared<SaveWarning>();
    pauseLivePlay();
    if (Node* shown = warning.shown) {
        shown->removeFromParent();
    } else if (!director().isPaused()) {
        director().pause();
        warning.holdsTheGame = true;
    }
    Node* host = director().overlay().add(Layer::create(), {});
    warning.shown = host;
    warning.afterClose = std::move(afterClose);
    host->listenToKeyReleases([host](KeyCode key) {
        if (key == KeyCode::back) GVFacebookManager::sharedManager()->closeMessage(host);
    });
    GVFacebookManager::sharedManager()->noInterNetPopUp(host, messages::notSaved, takeDownWarning);
}

}  // namespace

bool GVApplication::applicationDidFinishLaunching() {
    events().listen(saveFailedEvent, 0, [] {
        if (!shared<SaveWarning>().atQuit) warnOfUnsavedProgress();
    });
    events().listen(saveResumedEvent, 0, takeDownWarning);
    services().social->init();
    services().ads->init();
    services().purchases->init();
    services().analytics->init();
    services().javaReceiver = GVJniCommunicator::sharedManager();

    director().setDesignSize(designSize);
    textures().setContentScale(contentScaleFor(getFrameSize()));
    files().setSearchPaths({"IPADNormal"});
    shared<Fonts>().setFallback("fonts/arial.ttf");
    director().replaceScene(GVSplashNgoScene::createScene());
    return true;
}

float GVApplication::contentScaleFor(Size frame) {
    const Size assets = frame.width > smallFrameSize.width ? mediumFrameSize : smallFrameSize;
    return std::min(assets.height / designSize.height, assets.width / designSize.width);
}

// Whole pixels, rounded towards the middle of the range.
Size GVApplication::frameWithin(Size window) {
    const float shape = window.width / window.height;
    if (shape < narrowestFrame) return {window.width, std::floor(window.width / narrowestFrame)};
    if (shape > widestFrame) return {std::floor(window.height * widestFrame), window.height};
    return window;
}

Size GVApplication::getFrameSize() {
    return director().frameSize();
}

Size GVApplication::getScaledVisibleSize() {
    return Size(screen().width, screen().height).scaled(getScaleFactor(), getScaleFactor());
}

Point GVApplication::getScaledVisibleOrigin() {
    return CPP(screen().origin());
}

void GVApplication::applicationDidEnterBackground() {
    director().stopAnimation();
    audio().pauseAllEffects();
    audio().pauseMusic();
    pauseLivePlay();
}

void GVApplication::applicationWillEnterForeground() {
    logInfo("applicationWillEnterForeground Called");
    // A login that was abandoned in the plug-in's own screens never reports back.
    if (saved().get(keys::loginInProgress)) {
        saved().set(keys::loginInProgress, false);
        if (currentScene() == SceneNumber::menu) ActivtyIndicator::PopIfActiveFromScene(hub().menuScene);
    }
    director().startAnimation();
    // Under the pause menu they stay held, a bomb's ticking among them, until the player resumes.
    const GVGameScene* match = hub().runningMatch();
    if (!match || !match->gameUI->isGamePaused) audio().resumeAllEffects();
    audio().resumeMusic();
}

void GVApplication::quit() {
    // Space may have come back since the last try. A second request is not put off.
    if (saved().flush() || std::exchange(shared<SaveWarning>().atQuit, true)) {
        director().end();
        return;
    }
    warnOfUnsavedProgress([] { director().end(); });
}

}  // namespace gorvel
