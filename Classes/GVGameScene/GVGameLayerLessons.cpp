// When each lesson is taught, and what it does to play. LessonStage shows them.
#include "Classes/GVGameScene/LessonStage.h"
#include "Classes/GVGameScene/MatchParts.h"

namespace gorvel {

namespace {

struct SpecialLesson {
    Key<bool> seen;
    // A run teaches it wherever it first comes up.
    int levelIndex;
    std::string_view text;
    // Of the screen's height.
    double popupHeight;
    // The shades close in on the item by this much.
    float overlap;
};

const SpecialLesson& lessonAbout(const GVItemSprite& special) {
    static constexpr SpecialLesson bubble{keys::bubbleTutorialShown, 3,
                                          "Tap the bubble twice to reveal the item.", 0.4, 0};
    static constexpr SpecialLesson monster{
        keys::monsterTutorialShown, 3,
        "Tap the monster twice to remove it before it falls in the bin and Eat Your Health.", 0.5, 20};
    static constexpr SpecialLesson bomb{
        keys::bombTutorialShown, 5,
        "Tap the bomb as soon as you see it as after 3 second it explodes and you loose the game", 0.5, 0};
    return special.isBubble ? bubble : special.isMonster ? monster : bomb;
}

}  // namespace

bool GVGameLayer::isFirstLessonDue() const {
    return !saved().get(keys::firstTutorialShown) &&
           (!isMode(GameMode::level) || definition().levelIndex == 0);
}

// Its lesson opens when the item is on its belt.
void GVGameLayer::armLesson(GVItemSprite* item) {
    if (lesson != Lesson::awaitingFirstItem) {
        if (!item->isSpecial()) return;
        const SpecialLesson& about = lessonAbout(*item);
        if (saved().get(about.seen)) return;
        if (isMode(GameMode::level) && definition().levelIndex != about.levelIndex) return;
        lesson = Lesson::awaitingSpecial;
    }
    lessonItem = item;
    updateControls();
}

void GVGameLayer::openLesson(GVItemSprite* item) {
    lesson = item->isSpecial() ? Lesson::special : Lesson::sidewaysSwipe;
    haltPlay();
    if (lesson == Lesson::sidewaysSwipe) return teachSidewaysSwipe(item);
    const SpecialLesson& about = lessonAbout(*item);
    lessonStage->showItem(*item, about.text, about.popupHeight, about.overlap);
}

// The item's own bin alone stays lit, and pulses.
void GVGameLayer::teachSidewaysSwipe(GVItemSprite* item) {
    item->setPosition(item->position() - Point(0, 100));
    const int place = placeOfBin(item->category);
    lowerBinFronts();
    bins[place]->increaseBinMask();
    if (bins[place]->healthBar) bins[place]->binWarningHealtAction();
    tutorialDirection = item->beltIndex <= place ? 1 : -1;
    lessonStage->showSidewaysSwipe(*item, tutorialDirection);
}

// Every bin is lit again, and none pulses.
void GVGameLayer::teachDownSwipe() {
    lesson = Lesson::downSwipe;
    for (GVBinSprite* bin : bins) bin->stopWarning();
    raiseBinFronts();
    lessonStage->showDownSwipe(*lessonItem);
}

void GVGameLayer::addbinHealthTutorialScreen() {
    lesson = Lesson::binRules;
    updateControls();
    const GVBinSprite& middle = *bins[centreBelt];
    lessonStage->showBinRules(middle.y() + middle.height() / 2.5f, isMode(GameMode::timer),
                              [this] { onCLickNextInTutorial(); });
}

void GVGameLayer::onCLickNextInTutorial() {
    playClick();
    if (lesson == Lesson::binRules) {
        lesson = Lesson::stacking;
        lowerBinFronts();
        lessonStage->showStacking();
    } else if (lesson == Lesson::stacking) {
        lesson = Lesson::powerUps;
        raiseBinFronts();
        powerUpLayer().showPowerUp();
        lessonStage->showPowerUps(*powerUpLayer().powerUpButton);
    } else {
        saved().set(keys::firstTutorialShown, true);
        powerUpLayer().hidePowerUp();
        removeTutorialScreen();
    }
}

void GVGameLayer::markLessonSeen(const GVItemSprite& special) {
    saved().set(lessonAbout(special).seen, true);
}

// A lesson that ends without being marked as seen comes again.
void GVGameLayer::removeTutorialScreen() {
    lesson = Lesson::none;
    lessonItem = nullptr;
    lessonStage->clear();
    if (!isPlaying()) sheduleAllMovements();
    updateControls();
}

}  // namespace gorvel
