// Winning, losing, and the one revive that a level or a run may have.
#include "Classes/GVGameScene/MatchParts.h"
#include "Classes/GVGameScene/RevivePanel.h"
#include "Classes/app/ActivtyIndicator.h"
#include "Classes/app/GVFacebookManager.h"
#include "Classes/app/GVGoogleAnalytics.h"
#include "Classes/app/ServerRequest.h"
#include "Classes/app/Wallet.h"
#include "Classes/matchui/GVGameOverScene.h"

namespace gorvel {

// The halt that nothing but a revive ends. Whatever lesson or bin event was on its way is dropped.
void GVGameLayer::interruptPlay() {
    // While this is set, unMorphBin keeps putting itself off. removeReviveLayer clears it; a match
    // that ends leaves it set.
    binEventsHalted = true;
    cancelBinEvent();
    haltPlay();
    removeTutorialScreen();
}

void GVGameLayer::loseOrOfferRevive() {
    // Set as soon as the panel opens, whatever the player then chooses, so a second loss goes
    // straight to the end.
    if (reviveOffered) {
        makeGameOver();
    } else {
        reviveLayer();
    }
}

void GVGameLayer::reviveLayer() {
    reviveOffered = true;
    saved().set(keys::reviveUsed, true);
    interruptPlay();
    lowerBinFronts();
    ActivtyIndicator::activityIndicatorOnScene("", &scene());
    revivePanel = addRevivePanel(scene(), {.watchAd = [this] { openWatchAds(); },
                                           .payCoconuts = [this] { reviveWIthCoconut(); },
                                           .decline = [this] { skipReviveLayer(); }});
}

// The two keys tell the ad listener that the video's outcome is this match's.
void GVGameLayer::openWatchAds() {
    // With no ad ready the keys stay unset, and nothing here closes the panel, so the other
    // choices remain.
    if (!ensureAdReady(revivePanel)) return;
    logInfo("AdsCalled");
    saved().set(keys::isInGameScene, true);
    saved().set(keys::calledAdScreen, true);
    services().ads->show(rewardedAd);
}

void GVGameLayer::reviveWIthCoconut() {
    playClick();
    // The revive depends on the payment going through; otherwise the panel stays open with a
    // notice.
    if (wallet::spend(keys::goldCoconuts, revivePrice)) {
        removeReviveLayer();
    } else {
        showNotEnoughCoconuts(*revivePanel);
    }
}

void GVGameLayer::closeRevivePanel() {
    saved().set(keys::calledAdScreen, false);
    ActivtyIndicator::PopIfActiveFromScene(&scene());
    // The pointer is emptied as the panel goes, because removeReviveLayer and skipReviveLayer both
    // use it to tell whether an offer is still open.
    scene().removeChild(std::exchange(revivePanel, nullptr));
}

void GVGameLayer::removeReviveLayer() {
    constexpr int secondsAfterRevive = 10;
    // A reward that arrives when the panel has already gone must not revive the match again.
    if (!revivePanel) return;
    logInfo("removeReviveLayer creen");
    closeRevivePanel();
    clearBelts();
    binEventsHalted = lostByBomb = false;
    if (isMode(GameMode::timer)) {
        // Ten seconds is within the red range, so the clock comes back red.
        timeLeft = secondsAfterRevive;
        showTime();
    } else {
        for (GVBinSprite* bin : bins) {
            // Health is only ever raised here: a bin below the starting value is filled up to it,
            // and one above keeps what it has.
            bin->changeHealthForEndless(std::max(bin->health(), GVBinSprite::startingHealth));
            bin->stopWarning();
        }
    }
    // Comes last, so that play restarts with empty belts and with the flags, clock or health
    // already put right.
    sheduleAllMovements();
}

// Analytics blames the bomb here, whatever the cause was.
void GVGameLayer::skipReviveLayer() {
    // A second tap finds isOver set and does nothing, so the match is not ended twice. A bomb loss
    // may get through without a panel.
    if (isOver || !(revivePanel || lostByBomb)) return;
    logInfo("skipReviveLayer creen");
    playClick();
    closeRevivePanel();
    makeGameOver();
    logEvent("Gameplay", "Losing scenarios", "Bomb");
}

void GVGameLayer::makeGameOver() {
    if (isMode(GameMode::level)) return gameLostAnimation(ResultKind::gameOver);
    gameLostAnimation(isMode(GameMode::timer) ? ResultKind::timesUp : ResultKind::yourScore);
}

void GVGameLayer::gameLostAnimation(ResultKind kind) {
    // Everything is stopped first, and then the monkeys have 3 seconds to cry before the results
    // appear.
    endMatch();
    animateMonkeys(&GVConveyorSprite::makeMonkeyCry);
    after(3, [this, kind] {
        GVGameOverScene& results = *scene().gameOverScene;
        if (kind == ResultKind::gameOver) return results.gameOverScene(kind);
        results.showGameOverFacts(kind);
    });
}

void GVGameLayer::winLevel() {
    // The next level is unlocked before the wait of 4 seconds, so it does not depend on the
    // results being reached.
    saved().set(keys::levelUnlocked(definition().levelIndex + 1), true);
    endMatch();
    animateMonkeys(&GVConveyorSprite::makeMonkeyClap);
    for (std::size_t monkey = 0; monkey < dispatchers.size(); ++monkey) sounds().monkeyClapSound();
    after(4, [this] { callGameOver(); });
}

void GVGameLayer::callGameOver() {
    scene().gameOverScene->showGameOverFacts(ResultKind::youWin);
}

void GVGameLayer::endMatch() {
    isOver = true;
    interruptPlay();
    // binEventsHalted stays set after the end, so unMorphBin would otherwise go on rescheduling
    // itself every 3 seconds.
    stop(unmorphTimer);
    powerUpLayer().checkPowerUpUsedWhenGameOver();
    makeItemDisable();
}

// Bombs stay to be seen, since one of them may be the reason.
void GVGameLayer::makeItemDisable() {
    // Goes through a copy, so that removeItem can take items out of the list during the loop.
    for (GVItemSprite* item : std::vector(items)) {
        if (!item->isBomb) removeItem(item);
    }
}

void GVGameLayer::saveScoreInServer() {
    const int level = definition().levelIndex;
    // Levels are sent counted from 1, so index 0 goes out as 1. The score sent is the saved best,
    // which must be up to date before this call.
    scoreSaveRequest(level + 1, saved().get(keys::bestScore(level))).send("GET Score");
}

}  // namespace gorvel
