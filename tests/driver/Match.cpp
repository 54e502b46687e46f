/*
 * Opens a match without pressing its way through the menus: openMatch sets the mode and saved
 * keys, then has the level manager read the data for it. startLevel and startRun build on that and
 * wait until play has begun. The two layer getters go through the hub's game scene, so they need a
 * match to exist.
 */
#include "driver/Match.h"

namespace gorvel {

namespace {

void waitForPlay(Game& game) {
    ASSERT_TRUE(game.runUntil([] { return matchLayer().isPlaying(); }, 5s));
}

}  // namespace

void skipLessons() {
    for (const auto& key : {keys::firstTutorialShown, keys::binHealthTutorialShown, keys::bubbleTutorialShown,
                            keys::monsterTutorialShown, keys::bombTutorialShown}) {
        saved().set(key, true);
    }
}

void openMatch(Game& game, GameMode mode, int levelIndex) {
    // A running scene means that the game was launched before, so one test can open several
    // matches.
    if (!director().runningScene()) game.openMenu();
    hub().gameMode = mode;
    saved().set(keys::environmentChanging, false);
    saved().set(keys::runEnvironment, 0);
    setCurrentScene(SceneNumber::modes);
    // An earlier match may have left the director paused, and then the wait for play would run
    // out.
    director().resume();
    game.inFrame([&] {
        GVLevelManager& reader = *GVLevelManager::sharedManager();
        ASSERT_TRUE(mode == GameMode::level ? reader.fetchPlistFile(LevelFile::rootKey, levelIndex)
                                            : reader.fetchPlistfileForEndlesAndTimerMode());
    });
}

void startLevel(Game& game, int index) {
    openMatch(game, GameMode::level, index);
    waitForPlay(game);
}

void startRun(Game& game, GameMode mode) {
    openMatch(game, mode);
    game.tap("GameScene/Descriptions Screen/Play btn.PNG");
    waitForPlay(game);
}

GVGameLayer& matchLayer() {
    return *hub().gameScene->gameLayer;
}

GVGameManager& powerUpLayer() {
    return *hub().gameScene->gameManager;
}

void usePowerUp(Game& game, PowerUp powerUp) {
    if (!powerUpLayer().powerUpPanelOpen) game.tap(powerUpLayer().powerUpButton);
    // The bar needs a moment to open before its icons can be tapped.
    game.run(0.3s);
    // The power-up must be one of the bar's icons, as the search result is used directly.
    game.tap(*std::ranges::find(powerUpLayer().powerUps, powerUp, &GVPowerUpSprite::powerUpType));
}

}  // namespace gorvel
