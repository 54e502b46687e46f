/*
 * Lets the player turn three mode boxes and start the one in the centre. The boxes stand in
 * modeBoxes in the order of the places table, which gives each its position, size, tilt and name.
 * An arrow or a swipe calls startTurn(), which animates the boxes and locks input through
 * isRotating; a timer then reorders the array to match and unlocks it. A tap on the centre box
 * goes to chooseMode(), which stores the mode and opens the loading screen or fetches the level
 * file. The saved run is cleared on entry, before any mode can be chosen.
 */
#include "Classes/menu/GVGameModeScene.h"

#include <algorithm>

#include "Classes/GVGameScene/GVLevelManager.h"
#include "Classes/app/GVDataManager.h"
#include "Classes/app/GVFacebookManager.h"
#include "Classes/app/GVGoogleAnalytics.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/Styles.h"
#include "Classes/app/Widgets.h"
#include "Classes/map/GVLoadingScene.h"
#include "Classes/menu/GVMenuScene.h"
#include "services/Services.h"

namespace gorvel {

namespace {

struct ModeBox {
    GameMode mode;
    std::string_view pictureName;
    std::string_view analyticsLabel;
    // Null for a mode that shows no best score; addModeDetails() then leaves the line out.
    const Key<int>* bestScore;
};

// From left to right, as the screen opens.
constexpr std::array<ModeBox, 3> modes{{
    {GameMode::timer, "timer", "Timer", &keys::timerHighScore},
    {GameMode::level, "arcade", "Arcade", nullptr},
    {GameMode::endless, "endless", "Endless", &keys::endlessHighScore},
}};

// A place on the turntable, and how a box looks there. Its name says whether it can be chosen.
struct Place {
    // A fraction of the screen's width. The side places are at 0 and 1, so their boxes are centred
    // on the screen's edges and only half of each is in view.
    double across;
    float scale;
    float tilt;
    std::string_view name;

    // Worked out on each call, since the table is constant while the screen's size is known only
    // at run time.
    Point position() const { return screen().at(across, 0.5); }
};

constexpr std::string_view choosable = "Accesible";
constexpr std::array<Place, 3> places{{
    {0, 0.5f, -40, "notAccesible"},
    {0.5, 1, 0, choosable},
    {1, 0.5f, 40, "notAccesible"},
}};

// The least sideways travel that turns the table. Anything shorter is treated as a tap.
constexpr float swipeLength = 150;

std::string picture(std::string_view name) {
    return fmt::format("MenuScene/ModeSelection/{}.png", name);
}

// The result is dereferenced without a check, so the box must already carry the tag of one of the
// three modes.
const ModeBox& modeOf(const Node& box) {
    return *std::ranges::find(modes, static_cast<GameMode>(box.tag()), &ModeBox::mode);
}

bool canBeChosenAt(const Node& box, Point point) {
    return box.name() == choosable && box.boundingBox().contains(point);
}

}  // namespace

void GVGameModeScene::prefetchPictures() {
    textures().prefetch(picture("mode_bg"));
}

bool GVGameModeScene::init() {
    services().ads->cache(rewardedAd);
    setCurrentScene(SceneNumber::modes);
    saved().set(keys::isInLevelSelectionScene, false);
    saved().set(keys::isInGameScene, false);
    // A run that is chosen here starts afresh.
    saved().set(keys::runEnvironment, 0);
    // Cleared so that the match opens with its count-down and not as a run that goes on.
    saved().set(keys::environmentChanging, false);

    listenToKeyReleases([this](KeyCode key) { onExitButtonPressed(key); });
    listenToTouches({
        .began = [this](const Touch& touch) { return onTouchBegan(touch); },
        .ended = [this](const Touch& touch) { onTouchEnded(touch); },
    });

    addBackground();
    addArrow("rightArrow", 1, &GVGameModeScene::rightArrowFunction);
    addArrow("leftArrow", 0, &GVGameModeScene::leftArrowFunction);
    addModeBoxes();
    addButtons();
    return true;
}

void GVGameModeScene::addBackground() {
    Sprite* background = add(Sprite::create(picture("mode_bg")), screen().centre());
    Sprite* header = Sprite::create(picture("header"));
    background->add(header, {header->width() / 2, background->height() - header->height() / 2});
    Sprite* title = Sprite::create(picture("mode_title"));
    header->add(title, header->centre() - title->at(0, 1 / 3.0));
}

void GVGameModeScene::addArrow(std::string_view name, float across, void (GVGameModeScene::*turn)()) {
    Button* arrow = clickButton(picture(name), {}, [this, turn] {
        // Until a turn has finished, modeBoxes still holds the old order, and a second turn would
        // send the boxes to the wrong places.
        if (!isRotating) (this->*turn)();
    });
    // Moves the arrow inwards by half its width: at the right edge 0.5 - 1 gives -0.5, at the left
    // edge 0.5 - 0 gives 0.5.
    add(arrow, screen().at(across, 0.3) + arrow->at(0.5 - across, 0), 4);
}

void GVGameModeScene::addModeBoxes() {
    for (std::size_t i = 0; i < modes.size(); ++i) {
        Sprite* box = add(Sprite::create(picture("mode_box")), places[i].position());
        // Must come before addModeDetails(), which looks the mode up by this tag.
        box->setTag(static_cast<int>(modes[i].mode));
        box->setName(places[i].name);
        box->setScale(places[i].scale);
        box->setTurn(places[i].tilt);
        addModeDetails(box);
        modeBoxes[i] = box;
    }
}

void GVGameModeScene::addModeDetails(Sprite* box) {
    const ModeBox& mode = modeOf(*box);
    box->add(Sprite::create(picture("glow")), box->centre())->run(repeatForever(rotateBy(4, 60)));
    box->add(Sprite::create(picture(fmt::format("mode_{}", mode.pictureName))), box->centre(), 10);
    box->add(Sprite::create(picture(fmt::format("title_{}", mode.pictureName))), box->at(0.5, 0.9), 10);
    if (!mode.bestScore) return;

    const TextBox line{.size = box->size().scaled(0.84, 0.1), .shrinkToFit = true};
    const std::string text = fmt::format("BEST SCORE : {}", saved().get(*mode.bestScore));
    box->add(Label::create(text, styles::shadowedHeading.withSize(35), line), box->at(0.5, 0.2), 10);
}

void GVGameModeScene::addButtons() {
    addBackButton(
        this, [this] { goBackToHomeScreen(); }, 5);
    Node* watchAd = addWatchAdButton(
        this, [this] { ShowGameModeMenuAdd(); }, 1);
    watchAd->setPosition(screen().at(0.5, 0) + watchAd->at(0, 1 / 1.8));
}

bool GVGameModeScene::onTouchBegan(const Touch& touch) {
    // Returning false gives up the whole touch, so neither a swipe nor a tap can act during a turn
    // or after a choice.
    if (isRotating || isModeChosen) return false;
    if (canBeChosenAt(*modeBoxes[1], touch.location)) selectedModeBox = modeBoxes[1];
    // A swipe may begin anywhere.
    return true;
}

void GVGameModeScene::onTouchEnded(const Touch& touch) {
    // From x 400 to 560 the travel is 160, which turns the boxes to the right as the left arrow
    // does. From 400 to 480 it is 80, which can only be a tap.
    const float travel = touch.location.x - touch.start.x;
    if (travel >= swipeLength) {
        leftArrowFunction();
    } else if (-travel >= swipeLength) {
        rightArrowFunction();
    } else if (selectedModeBox && canBeChosenAt(*selectedModeBox, touch.location)) {
        chooseMode(*selectedModeBox);
    }
}

void GVGameModeScene::chooseMode(const Sprite& box) {
    const ModeBox& chosen = modeOf(box);
    // Set before the mode starts, so that further touches are refused while the next screen is on
    // its way.
    isModeChosen = true;
    http().dropAll();
    logEvent("Game Selection", "GameMode", chosen.analyticsLabel);
    playClick();
    hub().gameMode = chosen.mode;
    if (chosen.mode == GameMode::level) {
        director().replaceScene(GVLoadingScene::createScene());
    } else {
        // A level file that cannot be read must not leave the boxes dead.
        isModeChosen = GVLevelManager::sharedManager()->fetchPlistfileForEndlesAndTimerMode();
    }
}

void GVGameModeScene::rightArrowFunction() {
    startTurn(-1, &GVGameModeScene::removeImageFromFirstPosition);
}

void GVGameModeScene::leftArrowFunction() {
    startTurn(1, &GVGameModeScene::insertImageTOFirstPosition);
}

// Sends each box one place to the right or the left; the one that runs out of places goes round the back.
void GVGameModeScene::startTurn(int shift, void (GVGameModeScene::*finish)()) {
    isRotating = true;
    for (int from = 0; from < 3; ++from) {
        // Adding 3 keeps the left side of % from going negative. With a shift of -1 the box at 0
        // goes to (0 - 1 + 3) % 3, which is place 2.
        const Place& to = places[(from + shift + 3) % 3];
        Sprite* box = modeBoxes[from];
        // The box that wraps round gets the lowest order, 1, and passes behind the others. With a
        // shift of 1 the boxes from places 0, 1 and 2 get 3, 2 and 1.
        box->setZ(2 - shift * (from - 1));
        box->setName(to.name);
        box->run(together(moveTo(0.8, to.position()), scaleTo(0.8, to.scale), turnTo(0.8, to.tilt)));
    }
    // The moves take 0.8 seconds and the array is reordered after 1, so the boxes have come to
    // rest before input is unlocked.
    after(1, [this, finish] { (this->*finish)(); });
}

void GVGameModeScene::removeImageFromFirstPosition() {
    // The left box has gone round to the right: timer, level, endless becomes level, endless,
    // timer. This must mirror a shift of -1 in startTurn().
    std::rotate(modeBoxes.begin(), modeBoxes.begin() + 1, modeBoxes.end());
    isRotating = false;
}

void GVGameModeScene::insertImageTOFirstPosition() {
    // The right box has gone round to the left: timer, level, endless becomes endless, timer,
    // level, as a shift of 1 has placed them.
    std::rotate(modeBoxes.begin(), modeBoxes.end() - 1, modeBoxes.end());
    isRotating = false;
}

void GVGameModeScene::ShowGameModeMenuAdd() {
    playClick();
    // Without a ready ad the tap ends here, before the Facebook manager is given this layer.
    if (!ensureAdReady(this)) return;
    GVFacebookManager::sharedManager()->loadLayerFromGameMode(this);
    services().ads->show(rewardedAd);
}

void GVGameModeScene::goBackToHomeScreen() {
    playClick();
    director().replaceScene(GVMenuScene::createScene());
}

void GVGameModeScene::onExitButtonPressed(KeyCode key) {
    if (key == KeyCode::back) goBackToHomeScreen();
}

}  // namespace gorvel
