// The bins do not stay put: they swap, morph and rotate. The bins glow for some seconds while play goes
// on; then play halts for the event, and starts again after it.
#include "Classes/GVGameScene/LessonStage.h"
#include "Classes/GVGameScene/MatchParts.h"

namespace gorvel {

namespace {
constexpr int swapLessonLevel = 6;
// A least time: unMorphBin puts itself off while something else holds up play.
constexpr double morphSeconds = 10;
}  // namespace

// An event that is due while another is on, or while the magnet steers, is put off.
void GVGameLayer::checkBinConditions() {
    const bool isLevel = isMode(GameMode::level);
    if (isDue(swaps)) {
        // The threshold moves on even when the swap cannot be announced, so a refused swap waits
        // for a whole new step: in a level, one due at 12 comes up again at 32.
        swaps.threshold += isLevel ? 20 : 30;
        if (mayAnnounceBinEvent()) {
            binTutorialDue = (!isLevel || definition().levelIndex == swapLessonLevel) &&
                             !saved().get(keys::binHealthTutorialShown);
            announce(5, binTutorialDue ? &GVGameLayer::abbBinTutorialImage : &GVGameLayer::swapTwoBins);
        }
    }
    if (isDue(morphs)) {
        // Worked out before announce, which sets binEventActive. A swap announced just above makes
        // this false, so one call starts one event at most. A second morph also has to wait until
        // the first is undone.
        const bool happens = mayAnnounceBinEvent() && !morphedBin;
        morphs.threshold += !isLevel ? 30 : happens ? 20 : 23;
        if (happens) announce(6, &GVGameLayer::morphBins);
    }
    if (isDue(rotations)) {
        const bool happens = mayAnnounceBinEvent();
        // Only a rotation that happens outside a level is followed by the shorter step of 30; a
        // refused one, or one in a level, adds 38.
        rotations.threshold += happens && !isLevel ? 30 : 38;
        const bool right =
            !isLevel || levelNumberInEnvironment(definition().levelIndex) == levelsPerEnvironment;
        if (happens) announce(6, right ? &GVGameLayer::moveBinRight : &GVGameLayer::moveBinLeft);
    }
}

bool GVGameLayer::mayAnnounceBinEvent() const {
    return !binEventActive && !powerUpLayer().magnetActive;
}

void GVGameLayer::announce(double seconds, Step event) {
    // Set at once, though play goes on while the bins glow, so that no second event is announced
    // during the wait.
    binEventActive = true;
    updateControls();
    startBinGlow();
    binEventClock->after(seconds, [this, event] { runWhenNoLesson(event); });
}

void GVGameLayer::runWhenNoLesson(Step event) {
    if (lesson != Lesson::none) {
        // Asks again each second until the lesson is over; the glow lasts until then.
        binEventClock->after(1, [this, event] { runWhenNoLesson(event); });
        return;
    }
    stopBinGlow();
    (this->*event)();
}

void GVGameLayer::haltForBinEvent(double seconds) {
    // Set here as well, because unMorphBin comes without an announcement.
    binEventActive = true;
    haltPlay();
    animateMonkeys(&GVConveyorSprite::makeMonkeyIdle);
    binEventClock->after(seconds, [this] {
        binEventActive = false;
        sheduleAllMovements();
    });
}

void GVGameLayer::cancelBinEvent() {
    // This also drops the callback that would clear binEventActive and restart play. The flag is
    // therefore cleared here, or no later event could be announced; restarting play is left to the
    // caller.
    binEventClock->stopActions();
    binEventActive = binTutorialDue = false;
    stopBinGlow();
}

void GVGameLayer::startBinGlow() {
    for (GVBinSprite* bin : bins) bin->glowBin();
}

void GVGameLayer::stopBinGlow() {
    for (GVBinSprite* bin : bins) bin->stopGlow();
}

GVGameLayer::BinOrder GVGameLayer::randomExchange() {
    const int place = generateRandomNumbers(2, 0);
    BinOrder order{0, 1, 2};
    // Swaps a place with the one on its left, wrapping round: 0 gives {2, 1, 0}, 1 gives {1, 0, 2}
    // and 2 gives {0, 2, 1}. The order is thus never left as it was.
    std::swap(order[place], order[(place + beltCount - 1) % beltCount]);
    return order;
}

void GVGameLayer::reorderBins(const BinOrder& order) {
    // order[place] is where the bin now at place goes: {2, 0, 1} sends the first bin to the far
    // end. Without the copy, bins would be overwritten before they had been moved.
    const auto before = bins;
    for (int place = 0; place < beltCount; ++place) bins[order[place]] = before[place];
}

void GVGameLayer::moveBins(const BinOrder& order) {
    haltForBinEvent(1);
    // The array changes before the slide, since binPlace reads the height of the bin that now
    // belongs at each place. The slide takes the same second as the halt.
    reorderBins(order);
    for (int place = 0; place < beltCount; ++place) bins[place]->run(moveTo(1, binPlace(place)));
}

void GVGameLayer::swapTwoBins() {
    moveBins(randomExchange());
}

// These two are named after the way that the end bin goes.
void GVGameLayer::moveBinRight() {
    moveBins({2, 0, 1});
}

void GVGameLayer::moveBinLeft() {
    moveBins({1, 2, 0});
}

// One bin becomes like its right-hand neighbour, and the items that it leaves without a bin change too.
void GVGameLayer::morphBins() {
    logInfo("MORPHED CONDITION");
    haltForBinEvent(2);
    const int place = generateRandomNumbers(2, 0);
    // The last place has no right-hand neighbour, so it takes after the first.
    const GVBinSprite& neighbour = *bins[(place + 1) % beltCount];
    morphedBin = bins[place];
    morphedBin->morphInto(neighbour.binType, neighbour.binImage);

    const WasteType gone = morphedBin->ownType;
    const auto& defined = definition().environment().bins;
    // The list is one behind the lost type's index in the definition, wrapping round: index 1
    // gives list 0, 2 gives 1, and 0 gives 2.
    const int list = gone == defined[1].type ? 0 : gone == defined[2].type ? 1 : 2;
    for (GVItemSprite* item : items) {
        if (item->category == gone) item->becomeEntry(definition().itemSet()[list].front());
    }
    // The timer is kept so that endMatch can stop it.
    unmorphTimer = after(morphSeconds, [this] { unMorphBin(); });
}

void GVGameLayer::unMorphBin() {
    logInfo("unMorphBin loop");
    // Changing back needs a halt of its own, so it tries again every 3 seconds while an event, a
    // revive offer or a lesson is in the way.
    if (binEventActive || binEventsHalted || lesson != Lesson::none) {
        unmorphTimer = after(3, [this] { unMorphBin(); });
        return;
    }
    haltForBinEvent(2);
    // Clearing morphedBin lets additem pick the bin's own type again and lets a new morph be
    // announced.
    GVBinSprite* bin = std::exchange(morphedBin, nullptr);
    bin->morphInto(bin->ownType, bin->binImage);
}

void GVGameLayer::abbBinTutorialImage() {
    // Play is halted without a timer, so it stays so until the player presses on. binEventActive
    // is still set from announce and keeps other events out.
    haltPlay();
    lowerBinFronts();
    lessonStage->showBinEventPage([this] { onCLickNextInTutorialForBin(); });
}

void GVGameLayer::onCLickNextInTutorialForBin() {
    playClick();
    saved().set(keys::binHealthTutorialShown, true);
    binTutorialDue = false;
    lessonStage->clear();
    raiseBinFronts();
    updateControls();
    // The swap that was put off for the page comes now; its own halt is what starts play again.
    binEventClock->after(1, [this] { swapTwoBins(); });
}

}  // namespace gorvel
