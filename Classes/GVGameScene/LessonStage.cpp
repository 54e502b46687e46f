/*
 * Shows the lesson pages of a match by sliding one set of props, each paired with its parked
 * place, in from beyond the screen's edges. showItem and showBinEventPage create the props when
 * needed; the other pages count on that having happened. Pages also take over what the one before
 * left on screen: showDownSwipe parks the shades that showItem moved, and showPowerUps empties the
 * popup that showStacking filled. clear parks everything and drops the button, but keeps the props
 * for the next lesson.
 */
#include "Classes/GVGameScene/LessonStage.h"

#include "Classes/app/Styles.h"
#include "Classes/app/Widgets.h"

namespace gorvel {

namespace {

constexpr double slideSeconds = 0.1;
constexpr int topZ = 1;
constexpr TextStyle textStyle{.font = fonts::riffic, .size = 26, .color = {0, 83, 213}};

constexpr std::string_view shade = "MenuScene/Tutorial_Black overlay.PNG";
constexpr std::string_view sideShade = "MenuScene/Tutorial_Black overlay_02.PNG";
constexpr std::string_view sidewaysArrow = "GameScene/Tutorial/Swap arrow.png";
constexpr std::string_view apple = "GameScene/FirstEnvironment/BioItems/Apple.png";
constexpr std::string_view banana = "GameScene/FirstEnvironment/BioItems/Banana.png";

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> powerUpNotes{{
    {"GameScene/Hud/Slow mo.PNG", "Slows down the speed of the belt for sometime."},
    {"GameScene/Hud/Magnet.PNG", "Auto sort items towards the right bin."},
    {"GameScene/Hud/Heal.PNG", "Heals your bin by a certain amount."},
    {"GameScene/Hud/Thunderbolt.PNG", "Destroys all the items on the belts."},
}};

void addPicture(Node& popup, std::string_view file, double across, double up, float scale) {
    popup.add(Sprite::create(file), popup.at(across, up))->setScale(scale);
}

}  // namespace

// Most matches teach nothing, and are spared loading these large pictures.
void LessonStage::addProps() {
    // The hand is made last, so its pointer also tells whether the props exist; clear makes the
    // same test.
    if (tutorialHand) return;
    const Rect view = screen();
    // Each of the four shades is anchored on the side that faces the screen and parked on that
    // edge. Moving one to a point therefore puts its inner edge there, with the shade covering all
    // beyond.
    overlayTop = addProp(shade, {0.5, 0}, view.at(0.5, 1));
    overlayBottom = addProp(shade, {0.5, 1}, view.at(0.5, 0));
    overlayLeft = addProp(sideShade, {1, 0.5}, view.at(0, 0.5));
    overlayRight = addProp(sideShade, {0, 0.5}, view.at(1, 0.5));
    tutorialOverlay = addProp(shade, {0.5, 0.5}, view.at(0.5, 2));
    swipeArrow = addProp(sidewaysArrow, {0.5, 0.5}, view.at(0.5, -0.2));
    smallPopup = addProp("GameScene/Tutorial/Tutorial popup base_02.PNG", {0.5, 0.5}, view.at(0.5, 1.5));
    tutorialPopup = addProp("GameScene/Tutorial/Tutorial popup base.png", {0.5, 0.5}, view.at(0.5, 1.5));

    const TextBox box{.size = tutorialPopup->size().scaled(0.6, 0.66), .shrinkToFit = true};
    tutorialText = tutorialPopup->add(Label::create("", textStyle, box), tutorialPopup->at(1 / 1.6, 1 / 1.8));
    tutorialHand = add(Sprite::create("GameScene/Tutorial/Monkey hand.png"), {}, topZ);
    tutorialHand->setScale(0.8f);
    hideHand();
}

LessonStage::Prop LessonStage::addProp(std::string_view picture, Point anchor, Point parked) {
    Sprite* sprite = add(Sprite::create(picture), parked);
    sprite->setAnchor(anchor);
    return {sprite, parked};
}

void LessonStage::Prop::slideTo(Point target) const {
    // Ends a slide still under way, which would otherwise pull the prop towards its former target.
    sprite->stopActions();
    sprite->run(moveTo(slideSeconds, target));
}

void LessonStage::say(std::string_view text, double height) {
    tutorialText->setText(text);
    tutorialPopup.slideTo(screen().at(0.5, height));
}

// The hand appears at the start, moves by the given travel in a second, fades out and begins
// again. Each round must set the place and opacity anew, since the last one left the hand moved
// and invisible.
void LessonStage::loopHand(Point start, Point travel, float rotation) {
    hideHand();
    tutorialHand->setRotation(rotation);
    const auto appear = [this, start] {
        tutorialHand->setPosition(start);
        tutorialHand->setOpacity(255);
    };
    tutorialHand->run(repeatForever(sequence(call(appear), moveBy(1, travel), fadeTo(0.1, 0))));
}

void LessonStage::hideHand() {
    tutorialHand->stopActions();
    tutorialHand->setOpacity(0);
}

// It crosses the screen and stops at the right edge.
void LessonStage::addNextButton(double fromHeight, double toHeight, std::function<void()> onNext) {
    tutorialNextButton = addButton(this, "GameScene/levelDescription/skip-button.png",
                                   "GameScene/levelDescription/skip-buttonOC.png", screen().at(0, fromHeight),
                                   std::move(onNext), topZ);
    // With its top right corner as the anchor, the button starts wholly beyond the left edge and
    // ends flush with the right one.
    tutorialNextButton->setAnchor({1, 1});
    tutorialNextButton->setScale(0.8f);
    tutorialNextButton->run(moveTo(slideSeconds, screen().at(1, toHeight)));
}

void LessonStage::showItem(const Node& item, std::string_view text, double popupHeight, float overlap) {
    addProps();
    // With the item at y 400 and an overlap of 50, the upper shade begins at 350 and the lower one
    // ends at 450, so they cover each other for 100 around the item. With 0 they meet at its
    // middle.
    overlayTop.slideTo({screen().centre().x, item.y() - overlap});
    overlayBottom.slideTo({screen().centre().x, item.y() + overlap});
    say(text, popupHeight);
}

void LessonStage::showSidewaysSwipe(const Node& item, int direction) {
    showItem(item, "Slide object left or right to place them at the right conveyor belts.", 0.4, 0);
    swipeArrow.slideTo(item.position() + Point(0, 1.5 * item.height() - swipeArrow->height()));
    // A direction of 1 moves the hand 100 to the right, and -1 moves it 100 to the left.
    loopHand(item.position() + tutorialHand->at(1 / 2.6, -0.5), {100 * direction, 0});
}

void LessonStage::showDownSwipe(const Node& item) {
    // The shades above and below give way to those at the sides, which meet at the item's x and so
    // follow its column.
    overlayTop.park();
    overlayBottom.park();
    overlayLeft.slideTo({item.x(), screen().centre().y});
    overlayRight.slideTo({item.x(), screen().centre().y});
    say("Swipe item down to slide it at the right bin faster.", 0.8);
    swipeArrow->setPicture("GameScene/Tutorial/Down arrow.png");
    swipeArrow.slideTo(item.position() - Point(0, 2 * item.height()));
    loopHand(item.position() + tutorialHand->at(0.5, 0), {0, -100});
}

void LessonStage::showBinRules(float binsTop, bool aboutClock, std::function<void()> onNext) {
    // The shade's lower edge rests on the top of the bins, which leaves them uncovered while the
    // rest above is dimmed.
    overlayTop.slideTo({screen().centre().x, binsTop});
    say(aboutClock ? "Right items increases Clock by 2 seconds, Wrong items reduce it by 6 seconds.\n"
                     "When Timer reaches Zero you will loose the game"
                   : "Right items fill the bins health, Wrong items reduce it.\n"
                     "When any of those bins go out of health you will loose the game",
        1 / 1.5);
    addNextButton(0.4, 0.5, std::move(onNext));
    // The pulse swings closely around 0.8, the scale that addNextButton has set, and runs along
    // with the button's slide.
    tutorialNextButton->run(pulse(0.3, 0.81f, 0.79f));
}

void LessonStage::showStacking() {
    overlayTop.park();
    // The text popup leaves to the left instead of going to its parked place. If it is 400 wide,
    // its centre stops 400 beyond the edge and its right end 200 beyond.
    tutorialPopup.slideTo(screen().at(0, 0.5) - Point(tutorialPopup->width(), 0));
    tutorialOverlay.slideTo(screen().centre());
    smallPopup.slideTo(screen().at(0.4, 0.5));

    Node& page = *smallPopup.sprite;
    page.add(
        Label::create("you can drag down two items to make them one by stacking them up to multiply their "
                      "score with how many times you stack",
                      textStyle.withSize(24), {page.size().scaled(0.66, 0.8), HAlign::centre, VAlign::top}),
        page.at(0.6, 0.5));
    addPicture(page, apple, 0.35, 0.4, 0.6f);
    addPicture(page, sidewaysArrow, 0.6, 0.4, 0.45f);
    addPicture(page, banana, 0.85, 0.4, 0.6f);
    addPicture(page, apple, 0.55, 0.2, 0.9f);
    addPicture(page, banana, 0.58, 0.2, 0.9f);
}

void LessonStage::showPowerUps(const Node& button) {
    // Sends the full shade off below the screen: its centre goes a whole screen height under the
    // bottom edge.
    tutorialOverlay.slideTo(screen().at(0.5, -1));
    loopHand(button.position() - Point(button.width() + tutorialHand->width() / 2, button.height() / 2 + 50),
             {-150, 0}, 90);

    Node& page = *smallPopup.sprite;
    // Removes the text and pictures of the stacking page, as the same popup is used again.
    page.removeAllChildren();
    // The four rows stand at 0.83, 0.62, 0.41 and 0.2 of the popup's height, each icon level with
    // its text.
    double up = 0.83;
    for (const auto& [icon, text] : powerUpNotes) {
        addPicture(page, icon, 0.35, up, 1);
        const TextBox box{page.size().scaled(0.49, 0.2), HAlign::left};
        page.add(Label::create(text, textStyle.withSize(21), box), page.at(0.695, up));
        up -= 0.21;
    }
}

void LessonStage::showBinEventPage(std::function<void()> onNext) {
    addProps();
    tutorialOverlay.slideTo(screen().centre());
    say("When all belts glow's it means get ready for,swap,morph or rotation of the bins", 0.4);
    addNextButton(0.9, 0.8, std::move(onNext));
}

void LessonStage::clear() {
    if (!tutorialHand) return;
    for (const Prop& prop : {overlayTop, overlayBottom, overlayLeft, overlayRight, tutorialOverlay,
                             smallPopup, tutorialPopup, swipeArrow}) {
        prop.park();
    }
    hideHand();
    // The button sits in a holder, and it is the holder that is this layer's child, so that is
    // what must be removed. Clearing the pointer first lets clear be called again.
    if (tutorialNextButton) removeChild(std::exchange(tutorialNextButton, nullptr)->parent());
}

}  // namespace gorvel
