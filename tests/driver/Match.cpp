#include "driver/Match.h"

namespace gorvel {

namespace {

void choose(Game& game, GameMode mode) {
    if (!director().runningScene()) game.openMenu();
    hub().gameMode = mode;
    saved().set(keys::environmentChanging, false);
    saved().set(keys::runEnvironment, 0);
    setCurrentScene(SceneNumber::modes);
    director().resume();
}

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

void startLevel(Game& game, int index) {
    choose(game, GameMode::level);
    game.inFrame([&] { GVLevelManager::sharedManager()->fetchPlistFile(LevelFile::rootKey, index); });
    waitForPlay(game);
}

void startRun(Game& game, GameMode mode) {
    choose(game, mode);
    game.inFrame([] { GVLevelManager::sharedManager()->fetchPlistfileForEndlesAndTimerMode(); });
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
    game.run(0.3s);
    game.tap(*std::ranges::find(powerUpLayer().powerUps, powerUp, &GVPowerUpSprite::powerUpType));
}

}  // namespace gorvel
