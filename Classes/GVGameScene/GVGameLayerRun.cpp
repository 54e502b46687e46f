// An endless or timer run: it grows harder, and moves on from one environment to the next, each of
// which is a match scene of its own. What the run has reached travels between them in saved keys.
#include "Classes/GVGameScene/Curtain.h"
#include "Classes/GVGameScene/MatchParts.h"
#include "Classes/menu/GVGameModeScene.h"

namespace gorvel {

// A level match never continues a run, whatever the saved key says.
bool GVGameLayer::continuesRun() const {
    return !isMode(GameMode::level) && saved().get(keys::environmentChanging, true);
}

// Stops at the same upper bound that restoreRun clamps to.
void GVGameLayer::increaseItemNumbers(float) {
    endlessNumberOfItems = std::min(endlessNumberOfItems + 1, LevelFile::itemsPerList);
}

void GVGameLayer::increaseMovementSpeedForEndlessMode(float) {
    if (movementSpeed < 2.8) movementSpeed = static_cast<float>(movementSpeed + 0.05);
    if (itemDropTime > 0.8) itemDropTime = static_cast<float>(itemDropTime - 0.025);
}

void GVGameLayer::decreaseTime(float) {
    constexpr int hintSeconds = 20;
    --timeLeft;
    showTime();
    // The test is repeated at each tick, so a panel closed during the last 20 seconds opens again
    // a second later.
    if (timeLeft <= hintSeconds && !powerUpLayer().powerUpPanelOpen) powerUpLayer().showPowerUp();
    if (timeLeft < 1) loseOrOfferRevive();
}

void GVGameLayer::startTimer(float) {
    // Zero means that no length has been drawn yet, so the draw is made once, at the first tick. A
    // draw of 12 changes the environment when playSeconds reaches 120.
    if (environmentChangeTens == 0) environmentChangeTens = generateRandomNumbers(19, 12);
    if (++playSeconds == 10 * environmentChangeTens) changeEnvironment();
}

void GVGameLayer::changeEnvironment() {
    curtainShown = true;
    interruptPlay();
    // saveRun stores movementSpeed and itemDropTime as they stand, so the pace is restored before
    // it.
    powerUpLayer().restorePace();
    saveRun();
    changeEnvironmentParticleEffect(scene());
    after(1.1, [] {
        // The new match scene is made here only when the fetch returns false.
        if (definition().fetchPlistfileForEndlesAndTimerMode()) return;
        director().replaceScene(GVGameModeScene::createScene());
    });
}

void GVGameLayer::saveRun() {
    // The remainder leads from the last environment back to the first.
    saved().set(keys::runEnvironment, (definition().place() + 1) % environmentCount);
    saved().set(keys::environmentChanging, true);
    saved().set(keys::runItemCount, endlessNumberOfItems);
    saved().set(keys::runSpeed, movementSpeed);
    saved().set(keys::runDropTime, itemDropTime);
    saved().set(keys::runScore, score);
    // A timer run keeps its clock and leaves out the bins' health. The sorting counts need no
    // saving here, because the scoring methods store them with each item.
    if (isMode(GameMode::timer)) return saved().set(keys::runClock, timeLeft);
    for (const GVBinSprite* bin : bins) saved().set(binKeys(bin->ownType).health, bin->health());
}

void GVGameLayer::restoreRun() {
    // A stored count of 0 becomes 1, and one above the list's size is cut to it.
    endlessNumberOfItems = std::clamp(saved().get(keys::runItemCount), 1, LevelFile::itemsPerList);
    movementSpeed = saved().get(keys::runSpeed);
    itemDropTime = saved().get(keys::runDropTime);
    reviveOffered = saved().get(keys::reviveUsed);
    // The saved score is added to the present one, so this belongs at the start of a match, while
    // the score is still 0.
    addPoints(saved().get(keys::runScore));
    if (isMode(GameMode::timer)) {
        timeLeft = saved().get(keys::runClock);
        showTime();
    }

    for (GVBinSprite* bin : bins) {
        const BinKeys& stored = binKeys(bin->ownType);
        bin->rightItemCount = saved().get(stored.rightItems);
        bin->wrongItemCount = saved().get(stored.wrongItems);
        if (!bin->healthBar) continue;
        bin->changeHealthForEndless(saved().get(stored.health));
        // Green comes first and showLowHealth then corrects it, so a bin that arrives weak turns
        // yellow, and a critical one also warns and opens the panel.
        bin->changeBinHealthToGreen();
        showLowHealth(bin);
    }
}

}  // namespace gorvel
