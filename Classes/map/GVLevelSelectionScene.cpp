/*
 * Builds the level map and answers touches on it. The level file is read first; the pieces then go
 * into the scroll view, and monkeys, level buttons and gates are placed as fractions of a piece,
 * so the pieces must come before them. Open or closed is decided while the buttons are made, and
 * the progress report afterwards counts those buttons. Only a logged-in player's map goes on to
 * ask the server for more. A touch on a level stores its number and opens the pop-up.
 */
#include "Classes/map/GVLevelSelectionScene.h"

#include "Classes/GVGameScene/GVConveyorBeltSprite/GVConveyorSprite.h"
#include "Classes/app/Connection.h"
#include "Classes/app/GVFacebookManager.h"
#include "Classes/app/GVJniCommunicator.h"
#include "Classes/app/GVLevelSelectionButton.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/GVUIButton.h"
#include "Classes/app/Widgets.h"
#include "Classes/map/MapRules.h"
#include "Classes/menu/GVGameModeScene.h"

namespace gorvel {

namespace {

// A monkey at play. It hangs on a sprite that is never seen, whose picture only gives it its size.
struct Decoration {
    std::string_view anchor;
    // Where on its piece the monkey stands, from 0 to 1 each way.
    Point fractions;
    // Level buttons lie at 3 in the same content, so 6 puts a monkey in front of them and 0
    // behind.
    int z;
    void (GVConveyorSprite::*add)();
    bool mirrored = false;
};

constexpr std::string_view tallAnchor = "MenuScene/MainScene/Monkey.png";
constexpr std::string_view smallAnchor = "GameScene/Game Won & Lost screen/youWin/Cross_btn.PNG";

// In the order of the pieces: the entry's index is the piece it stands on.
constexpr std::array<Decoration, environmentCount> decorations{{
    {tallAnchor, {0.224, 0.21}, 6, &GVConveyorSprite::addMonkeyAnimation, true},
    {tallAnchor, {0.776, 0.445}, 0, &GVConveyorSprite::addMonkeySchoolAnimation},
    {smallAnchor, {0.809, 0.63}, 6, &GVConveyorSprite::addMonkeyParkAnimation},
    {smallAnchor, {0.698, 0.257}, 0, &GVConveyorSprite::addMonkeyHospitalAnimation},
    {smallAnchor, {0.888, 0.457}, 0, &GVConveyorSprite::addMonkeyOfficeAnimaion},
    {smallAnchor, {0.417, 0.739}, 0, &GVConveyorSprite::addMonkeyResturantAnimation},
    {smallAnchor, {0.219, 0.33}, 6, &GVConveyorSprite::addMonkeyMallAnimation},
    {smallAnchor, {0.839, 0.66}, 0, &GVConveyorSprite::addMonkeyCinemaAnimation},
    {smallAnchor, {0.411, 0.277}, 0, &GVConveyorSprite::addMonkeyMetroAnimation},
    {smallAnchor, {0.5, 0.809}, 0, &GVConveyorSprite::addMonkeyGasStationAnimation},
}};

std::string piecePicture(int piece) {
    return mapPicture(fmt::format("map{}.png", piece));
}

}  // namespace

Scene* GVLevelSelectionScene::createScene() {
    auto* map = create();
    return map ? Scene::create(map) : GVGameModeScene::createScene();
}

void GVLevelSelectionScene::prefetchPictures() {
    for (int piece = 0; piece < environmentCount; ++piece) textures().prefetch(piecePicture(piece));
    textures().prefetch(tallAnchor);
    textures().prefetch(boardPicture);
}

bool GVLevelSelectionScene::init() {
    // Even unannounced, the pieces decode side by side.
    prefetchPictures();
    // Comes before any key is written, so a map that fails to open leaves the saved state as it
    // was.
    auto file = LevelFile::read();
    if (!file) return false;
    levelFile = std::move(*file);

    saved().set(keys::mapOpenings, saved().get(keys::mapOpenings) + 1);
    GVFacebookManager::sharedManager()->setFacebookLisitener();
    initialiseLevelUI();
    // Called by hand once, or the lives would wait a second for the timer's first tick.
    checkLife(0);
    schedule(&GVLevelSelectionScene::checkLife, 1.0);
    saved().set(keys::isInGameScene, false);
    return true;
}

void GVLevelSelectionScene::initialiseLevelUI() {
    GVSoundManager::sharedManager()->resumeMenuMusic();
    saved().set(keys::isInLevelSelectionScene, true);
    listenToKeyReleases([this](KeyCode key) { onExitButtonPressed(key); });

    addMapPieces();
    addAnimations();
    addCornerButtons();
    for (int level = 0; level < levelCount; ++level) addLevelButton(level);
    addBillBoard();
    addGates();
    addRateUsPopup();
    showUserMovementAnimation();
    reportProgress();

    // The map is complete at this point, so a player who is offline or not logged in loses nothing
    // by stopping here.
    if (connection() != Connection::loggedIn) return;
    if (!isProgressSynced()) updateMapScreen();
    getUserTopLevel();
}

void GVLevelSelectionScene::addMapPieces() {
    const Rect view = screen();
    // One piece goes on the layer itself, outside the scroll view, and its size stands for all of
    // them. The content is as wide as that many equal pieces, so a piece of another width would
    // leave a gap or be cut off at the end.
    const Size pieceSize = add(Sprite::create(piecePicture(1)), view.centre())->size();

    // No wider than the screen, or a narrow one could never show the end of the map.
    const Size window{std::min(pieceSize.width, view.width), pieceSize.height};
    scrollView = add(ScrollView::create(ScrollView::Direction::horizontal, window), view.at(0, 0.5), 2);
    scrollView->setAnchor({0, 0.5});
    scrollView->setContentSize(pieceSize.scaled(environmentCount, 1));
    // Returns to where the map stood when a level was started: an offset of half fullMapOffset
    // gives 50 percent. Scrolling writes another key, mapOffset.
    scrollView->jumpToPercent(
        static_cast<float>(saved().get(keys::mapOffsetAtLevelStart) / fullMapOffset * 100));
    scrollView->onScroll([this] { addScrollPosition(); });

    float left = 0;
    for (int index = 0; index < environmentCount; ++index) {
        Sprite* piece = Sprite::create(piecePicture(index));
        piece->setAnchor({0, 0.5});
        // With the anchor at the left middle, half the height as y sets the piece on the content's
        // bottom edge.
        mapPieces.push_back(scrollView->content()->add(piece, {left, piece->height() / 2}));
        left += piece->width();
    }
}

void GVLevelSelectionScene::addScrollPosition() {
    saved().set(keys::mapOffset, scrollView->offset());
}

Point GVLevelSelectionScene::pointOnPiece(int piece, Point fractions) const {
    // The box is in the scroll content's coordinates, so the point suits only children of that
    // content. With pieces of width w, the middle of piece 2 is at x = 2.5w. The index is not
    // checked.
    return mapPieces[piece]->boundingBox().at(fractions.x, fractions.y);
}

void GVLevelSelectionScene::addAnimations() {
    for (int piece = 0; piece < environmentCount; ++piece) {
        const Decoration& decoration = decorations[piece];
        auto* anchor = GVConveyorSprite::create(decoration.anchor);
        scrollView->content()->add(anchor, pointOnPiece(piece, decoration.fractions), decoration.z);
        anchor->setOpacity(0);
        if (decoration.mirrored) anchor->setScale(-1, 1);
        (anchor->*decoration.add)();
    }
}

void GVLevelSelectionScene::addCornerButtons() {
    backButton = addBackButton(
        this, [this] { goBackToGameModeScreen(); }, 12);
    energyButton = addButton(
        this, mapPicture("energy_empty.png"), {}, {}, [this] { openStoreUI(); }, 12);
    energyButton->setPosition(screen().at(1, 1) - energyButton->at(1 / 1.7, 1 / 1.7));
    energyButton->addLifeTimeRemaingLabel();
}

void GVLevelSelectionScene::addLevelButton(int level) {
    const bool open = isLevelOpen(level);
    // Saved again for every level whenever a map is built.
    saved().set(keys::levelUnlocked(level), open);

    // If the picture set is 2, an open level gets bins/binopened2.png and, for the second picture,
    // bins/binopened2OC.png.
    const std::string bin =
        mapPicture(fmt::format("bins/bin{}{}", open ? "opened" : "closed", levelPictureSet(level)));
    auto* button = GVUIButton::create(bin + ".png", bin + "OC.png");
    button->level = level;
    // Kept apart from the enabled state, which pop-ups switch off for a while; this flag tells
    // which buttons may be switched on again.
    button->isUnlocked = open;
    button->setEnabled(open);
    button->setScale(levelButtonScale(level));
    // The player's top level goes without stars, though it is open.
    if (open && level != saved().get(keys::topLevel)) button->addStars(saved().get(keys::starCount(level)));
    button->addLabel(levelNumberInEnvironment(level));
    button->onTouch([this, button](Button::Event event) {
        if (event == Button::Event::began) logInfo("CLICKED touch began");
        if (event == Button::Event::ended) onClickLevel(*button);
    });

    const Point position = pointOnPiece(environmentOfLevel(level), levelFile.levelButtonPositions[level]);
    levelButtons.push_back(scrollView->content()->add(button, position, 3));
}

void GVLevelSelectionScene::addGates() {
    // One gate fewer than pieces, as the first piece has none. Gate 0 stands on piece 1 and opens
    // with the first level there, number levelsPerEnvironment counted from 0.
    for (int gate = 0; gate < environmentCount - 1; ++gate) {
        const Point position = pointOnPiece(gate + 1, levelFile.gatePositions[gate]);
        gates.push_back(scrollView->content()->add(Sprite::create(mapPicture("gate_closed.png")), position));
        // Must follow the push_back, since the gate is looked up by its index in the list.
        if (isLevelOpen((gate + 1) * levelsPerEnvironment)) changeGateTexture(gate);
    }
}

void GVLevelSelectionScene::changeGateTexture(int gate) {
    gates[gate]->setPicture(mapPicture("gate_open.png"));
}

void GVLevelSelectionScene::reportProgress() {
    // Counts the flags on the buttons, so it gives 0 until they have been added.
    const auto openLevels = std::ranges::count_if(levelButtons, &GVUIButton::isUnlocked);
    if (isLevelOpen(4)) reportAchievementOnce(Achievement::level5);
    if (isLevelOpen(16)) reportAchievementOnce(Achievement::level7);
    // Needs a 26th open level; 25 are not enough.
    if (openLevels > 25) reportAchievementOnce(Achievement::level25);
    if (openLevels > 50) reportAchievementOnce(Achievement::level50);
    if (openLevels == levelCount) reportAchievementOnce(Achievement::allLevels);

    for (int environment = 0; environment < environmentCount; ++environment) {
        // The first argument is the starting level and the second a number of levels: environment
        // 2 begins at twice levelsPerEnvironment.
        saved().set(keys::environmentScore(environment),
                    totalBestScore(environment * levelsPerEnvironment, levelsPerEnvironment));
    }
    GVJniCommunicator::sharedManager()->UpdateLeaderBoardScore(totalBestScore(0, levelCount));
}

void GVLevelSelectionScene::onClickLevel(const GVUIButton& button) {
    playClick();
    // The click is still heard, but the open pop-up keeps its level.
    if (levelPopUpShown) return;
    selectedLevel = button.level;
    loadGamePlayWithOutFriendList();
}

void GVLevelSelectionScene::setLevelAndLoginButtonsEnabled(bool enabled) {
    for (GVUIButton* button : levelButtons) button->setEnabled(enabled && button->isUnlocked);
    for (GVLevelSelectionButton* billboard : billboards) {
        // Not every billboard carries a login button; the pointer is null on those without.
        if (billboard->loginButton) billboard->loginButton->setEnabled(enabled);
    }
}

}  // namespace gorvel
