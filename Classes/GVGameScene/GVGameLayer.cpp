// Setting up, starting, halting and restarting play.
#include "Classes/GVGameScene/Curtain.h"
#include "Classes/GVGameScene/LessonStage.h"
#include "Classes/GVGameScene/MatchParts.h"
#include "Classes/matchui/GVGameOverScene.h"
#include "Classes/matchui/GVGameUI.h"
#include "services/Services.h"

namespace gorvel {

// The cast is unchecked: the layer must already be a child of a GVGameScene when this is called.
GVGameScene& GVGameLayer::scene() const {
    return *static_cast<GVGameScene*>(parent());
}

GVGameManager& GVGameLayer::powerUpLayer() const {
    return *scene().gameManager;
}

GVLevelManager& GVGameLayer::definition() {
    return *GVLevelManager::sharedManager();
}

bool GVGameLayer::isMode(GameMode mode) {
    return hub().gameMode == mode;
}

// Hands out a reference, so a caller that writes to it changes the shared level manager in a level
// and this layer's own pace in a run.
float& GVGameLayer::beltSpeed() {
    return isMode(GameMode::level) ? definition().speed : movementSpeed;
}

float& GVGameLayer::itemInterval() {
    return isMode(GameMode::level) ? definition().itemArrival : itemDropTime;
}

void GVGameLayer::initialiseBinConveorUI() {
    saved().set(keys::menuMusicPlaying, false);
    sounds().changeBackGroundMusic();

    addConveyorBelt();
    addHudStrip();
    addBin();
    for (int belt = 0; belt < beltCount; ++belt) addStripes(belt);
    addDispatcher();
    lessonStage = scene().add(engine::create<LessonStage>(), {}, depth::lesson);
    nextItemPreview = scene().add(Sprite::create("GameScene/BeltLine.png"), {}, depth::preview);
    nextItemPreview->setOpacity(0);
    // Comes after the belts, bins and HUD strip have been built.
    if (continuesRun()) restoreRun();
}

// A run that goes on in its next environment comes here before its layout is built.
void GVGameLayer::initialiseGameUI() {
    // Set before anything else, since updateControls() keeps every button off while it is false.
    playStarted = true;
    services().ads->cache(rewardedAd);
    listenToKeyReleases([this](KeyCode) { onExitButtonPressed(); });
    touchListener = scene().listenToTouches({
        .began = [this](const Touch& touch) { return onTouchBegan(touch); },
        .moved = [this](const Touch& touch) { onTouchMoved(touch); },
        .ended = [this](const Touch& touch) { onTouchEnded(touch); },
        .cancelled = [this](const Touch&) { endGrab(); },
    });

    // A continued run keeps its revive flag and its item counts; a new one clears them. Until the
    // curtain has opened, curtainShown holds back the controls and the touches.
    if (continuesRun()) {
        curtainShown = true;
        changeEnvironmentParticleEffect1(scene(), [this] {
            curtainShown = false;
            updateControls();
        });
    } else {
        saved().set(keys::reviveUsed, false);
        for (const WasteType type : wasteTypes) {
            saved().set(binKeys(type).rightItems, 0);
            saved().set(binKeys(type).wrongItems, 0);
        }
    }
    if (isFirstLessonDue()) lesson = Lesson::awaitingFirstItem;

    // The curtain also takes 1 second to open, so the chain of items resumes as the view clears.
    resumeItemsAfter(1);
    startClocks(6, 10);
    updateControls();
}

// A level gets the frame update alone. A run adds the clock of seconds and the two that raise its
// difficulty, and the timer mode also counts its time down.
void GVGameLayer::startClocks(double itemCountSeconds, double speedSeconds) {
    schedule(&GVGameLayer::update);
    if (isMode(GameMode::level)) return;
    schedule(&GVGameLayer::startTimer, 1);
    schedule(&GVGameLayer::increaseItemNumbers, itemCountSeconds);
    schedule(&GVGameLayer::increaseMovementSpeedForEndlessMode, speedSeconds);
    if (isMode(GameMode::timer)) schedule(&GVGameLayer::decreaseTime, 1);
}

// Unscheduling update() is what makes isPlaying() false, so updateControls() has to come last to
// see it. The items already on the belts stay there; the one in mid-slide is removed.
void GVGameLayer::haltPlay() {
    unscheduleAll();
    itemChain->stopActions();
    itemsStopped = true;
    nextItemPreview->setOpacity(0);
    removeItem(slidingItem);
    endGrab();
    updateControls();
}

void GVGameLayer::sheduleAllMovements() {
    // A restart that arrives during a blast, a revive panel or the end must not set play going.
    if (binEventsHalted) return;
    logInfo("sheduleAllMovements loop");
    raiseBinFronts();
    idleCountdown = idleChecks;

    // What is this close to a bin would fall into it before the player could act.
    const float tooLow = bins[0]->y() + bins[0]->height() / 1.5f;
    // Walks over a copy, because removeItem() erases from items. With a bin at y 100 and 150 high
    // the limit is 200: an item at 190 goes, one at 210 stays.
    for (GVItemSprite* item : std::vector(items)) {
        if (item->y() <= tooLow) removeItem(item);
    }

    resumeItemsAfter(0.5);
    // haltPlay() stopped these clocks too, and startClocks() does not bring them back.
    schedule(&GVGameLayer::displayScoreAndHighScoreSimultaneously, 5);
    if (hasLiveBomb()) schedule(&GVGameLayer::bombCountDown, 1);
    // Once it has been halted, a run grows harder more slowly.
    if (isMode(GameMode::timer)) {
        startClocks(10, 15);
    } else {
        startClocks(25, 20);
    }
    updateControls();
}

void GVGameLayer::update(float) {
    updateItemMovement(beltSpeed());
    lineMovement(beltSpeed());
    // Runs after the move, so the bins are checked against this frame's positions.
    checkCollisionOfItemWithBin();

    constexpr int framesBetweenIdleChecks = 100;
    // One check in 100 frames, and 20 checks before the pause: 2000 frames, or about 33 seconds at
    // 60 frames a second.
    idleFrameCount = (idleFrameCount + 1) % framesBetweenIdleChecks;
    if (idleFrameCount == 0) checkIfUserIsIdle();
}

void GVGameLayer::checkIfUserIsIdle() {
    // The count goes on falling while a lesson or a halt keeps the saved flag false, and the pause
    // then comes at the first check that finds it true.
    if (--idleCountdown <= 0 && saved().get(keys::isInGameScene)) scene().gameUI->onClickPauseGame();
}

void GVGameLayer::onExitButtonPressed() {
    // The key obeys the same rule as the button, which updateControls() switches.
    if (scene().gameUI->pauseButton->isEnabled()) scene().gameUI->onClickPauseGame();
}

void GVGameLayer::setPaused(bool paused) {
    endGrab();
    // A bubble, a bomb or a monster shows only its skeleton, and that stays in sight.
    for (GVItemSprite* item : items) {
        if (!item->isSpecial()) item->setVisible(!paused);
    }
    // An item in mid-slide is not among items, so it needs its own line.
    if (slidingItem) slidingItem->setVisible(!paused);
    if (paused) {
        lowerBinFronts();
        // The bomb's clock being scheduled is the sign that its ticking may be heard.
        if (isScheduled(&GVGameLayer::bombCountDown)) audio().pauseAllEffects();
    } else {
        raiseBinFronts();
        audio().resumeAllEffects();
        idleCountdown = idleChecks;
    }
    updateControls();
}

// The steps of the first lesson forbid power-ups, from awaiting the first item on. The lessons on
// specials do not, though updateControls() still disables the button while their page is open.
bool GVGameLayer::forbidsPowerUps() const {
    const bool firstLesson =
        lesson != Lesson::none && lesson != Lesson::awaitingSpecial && lesson != Lesson::special;
    return !playStarted || firstLesson || binTutorialDue || binEventsHalted || curtainShown;
}

void GVGameLayer::updateControls() {
    const bool interrupted = !playStarted || binEventsHalted || curtainShown ||
                             scene().gameUI->isGamePaused || scene().gameOverScene->isGameOverShown;
    // While an item is merely awaited, no page covers the match, so the pause button may work.
    const bool pageOpen =
        lesson != Lesson::none && lesson != Lesson::awaitingFirstItem && lesson != Lesson::awaitingSpecial;
    const bool buttonsWork = !interrupted && !pageOpen && !binTutorialDue;

    // Stricter than the pause button: any lesson, even one still awaited, clears the flag and so
    // holds off the idle pause.
    saved().set(keys::isInGameScene, buttonsWork && lesson == Lesson::none);
    scene().gameUI->pauseButton->setEnabled(buttonsWork);
    powerUpLayer().powerUpButton->setEnabled(buttonsWork && !forbidsPowerUps());
    powerUpLayer().updateLock();
    // A lesson halts play but may need a swipe, so touches also pass while there is a lesson item.
    // The listener is null until initialiseGameUI() has run.
    if (touchListener) touchListener->setEnabled(!interrupted && (isPlaying() || lessonItem));
}

void GVGameLayer::lowerBinFronts() {
    for (GVBinSprite* bin : bins) bin->decreaseBinMask();
}

void GVGameLayer::raiseBinFronts() {
    for (GVBinSprite* bin : bins) bin->increaseBinMask();
}

// Accepts null, as when nothing slides. The grab and the slide end first, while the item is still
// whole. Once it has left its parent it may be gone, so the last comparison uses the pointer's
// value without reading the item.
void GVGameLayer::removeItem(GVItemSprite* item) {
    if (!item) return;
    if (item == selectedItem) endGrab();
    if (item == slidingItem) endSlide();
    std::erase(items, item);
    item->removeFromParent();
    if (item == lessonItem) removeTutorialScreen();
}

void GVGameLayer::clearBelts() {
    while (!items.empty()) removeItem(items.back());
}

}  // namespace gorvel
