// The end of play, the fact, and the frame of the result screen.
#include "Classes/GVGameScene/LevelFile.h"
#include "Classes/app/AdviceSplash.h"
#include "Classes/app/GVFacebookManager.h"
#include "Classes/map/GVLevelSelectionScene.h"
#include "Classes/matchui/Match.h"

namespace gorvel {

namespace {

// Stands under the tip, to the left (-1) or the right (1) of its middle.
void addCounter(Node& layer, const Node& tip, int side, Node* counter) {
    // Dividing by 1.5 puts the counter two thirds of its own width from the tip's middle, and the
    // sign of side picks the direction.
    layer.add(counter,
              offCentre(tip, 0, -0.9) + Point(side * counter->width() / 1.5, counter->height() / 1.9), 10);
}

}  // namespace

// Runs when the fact appears, again when the result screen is built, and once more each time the
// details page closes, so each step here must bear repeating.
void GVGameOverScene::freezeMatch(ResultKind kind) {
    resultKind = kind;
    isGameOverShown = true;

    // With that flag up, the halt also shuts off the controls and the touches for good.
    GVGameLayer& play = *match().gameLayer;
    play.haltPlay();
    play.lowerBinFronts();
    for (GVBinSprite* bin : play.bins) bin->stopActions();
    for (GVItemSprite* item : play.items) item->stopActions();
}

// The first call clears canShowFacts, so later ones do nothing, even with another kind. The match
// freezes before the fact is shown, and the kind waits in resultKind for the skip callback.
void GVGameOverScene::showGameOverFacts(ResultKind kind) {
    if (!std::exchange(canShowFacts, false)) return;
    const auto file = LevelFile::read();
    // A damaged file must not cost the player the result.
    if (!file) return gameOverScene(kind);

    freezeMatch(kind);
    // The remainder keeps the index below factCount, whatever the random number.
    const std::string& fact = file->facts[world().random() % LevelFile::factCount];
    factsSplash = showAdviceSplash(&match(), Advice::fact, fact, [this] {
        // Disarmed by the first press, so a second one cannot build the result screen again.
        if (std::exchange(factsSkipArmed, false)) gameOverScene(resultKind);
    });
}

// Builds the result screen from nothing, both after the fact and after the details page. On the
// first build resultLayer is still null, and on later ones factsSplash is, so removeChild has to
// accept null.
void GVGameOverScene::gameOverScene(ResultKind kind) {
    GVFacebookManager::sharedManager()->setFacebookLisitener();
    match().removeChild(std::exchange(factsSplash, nullptr));
    match().removeChild(resultLayer);
    freezeMatch(kind);
    // Must be set before the parts are added: the title, the stars and the score area all depend
    // on it.
    levelWon = kind == ResultKind::youWin;

    resultLayer = addDimLayer(&match(), 150, 12);
    const Node& base = *addBoard(resultLayer, screen().centre(), 3);
    addTitle(base);
    addButtons(base);
    if (kind == ResultKind::gameOver) {
        addLosingArea(base);
        // The sound belongs to the first build; detailsShown stays set once the details page has
        // been opened, which keeps later builds silent.
        if (!detailsShown) GVSoundManager::sharedManager()->lossSound();
    } else {
        addScoreArea(base);
        if (!detailsShown) GVSoundManager::sharedManager()->WinSound();
    }
    // Last, since the upload reads the best score and the stars from the store.
    if (levelWon) openNextLevel();
    // Level mode can go on to the map, so its pictures are fetched while the player looks at the
    // result.
    if (isLevelMode()) GVLevelSelectionScene::prefetchPictures();
}

void GVGameOverScene::addTitle(const Node& base) {
    // A lost level and a won one have their own titles; endless and timer runs share the third.
    const std::string_view name = levelWon                             ? "youWin/You Won_Title"
                                  : resultKind == ResultKind::gameOver ? "youlost/You Lost_Title"
                                                                       : "youWin/Your score_title";
    auto* title = resultLayer->add(Sprite::create(resultPicture(name)), offCentre(base, 0, 1 / 2.8), 10);
    if (levelWon) addStars(*title);
}

// Besides Details, a won level shows Map, Restart, Home and Next from left to right. A lost one
// has Restart, Home and Map in an arc, with Skip above Home. The last level has neither Next nor
// Skip, won or lost. Endless and timer runs have just Home and Restart.
void GVGameOverScene::addButtons(const Node& base) {
    addButton(resultLayer, resultPicture("youlost/Details btn"), {}, offCentre(base, 0, -0.5),
              [this] { onClickDetail(); });

    const bool lost = resultKind == ResultKind::gameOver;
    // Levels count from 0, so the last is levelCount - 1 and there is none after it to go on or
    // skip to.
    const bool lastLevel = isLevelMode() && playedLevel() == levelCount - 1;
    const Point bottom = offCentre(base, 0, -1 / 2.5);
    const float sideY = offCentre(base, 0, -1 / 2.8).y;

    // They form an arc of three, or else Home and Restart share the middle.
    const bool inThrees = lost || lastLevel;
    Node* home = addHomeButton(resultLayer);
    // Home goes right of the middle by its own width over 1.6 and Restart goes left by the same
    // rule, which leaves a gap between them.
    home->setPosition(inThrees ? bottom : bottom + Point(home->width() / 1.6, 0));
    Node* restart = addRestartButton(resultLayer);
    restart->setPosition(inThrees ? offCentre(base, -1 / 3.5, -1 / 2.8)
                                  : bottom - Point(restart->width() / 1.6, 0));
    if (lost) restart->run(pulse(1, 1.1f, 0.99f));
    // Map, Skip and Next make sense only for levels; the other modes are done here.
    if (!isLevelMode()) return;

    Node* map = addMapButton(resultLayer, [this] { onClickLevelSelectionScene(resultLayer); });
    map->setPosition(inThrees ? offCentre(base, 1 / 3.4, lastLevel ? -1 / 2.8 : -1 / 3.0)
                              : Point(restart->x() - restart->width() + map->width() / 8, sideY));
    if (lastLevel) return;

    if (lost) {
        Node* skip = addButton(
            resultLayer, resultPicture("youlost/Skip Level btn"), resultPicture("youlost/Skip Level btnOC"),
            {}, [this] { onClickSkipButton(resultLayer); }, 3);
        // Half of both heights added together sets the lower edge of Skip on the upper edge of
        // Home.
        skip->setPosition(home->position() + Point(0, (home->height() + skip->height()) / 2));
    } else {
        Node* next = addButton(
            resultLayer, resultPicture("youWin/Next btn"), resultPicture("youWin/Next btnOC"), {},
            [this] { onClickNextLevelScene(); }, 3);
        next->setPosition({home->x() - home->width() / 6 + next->width(), sideY});
        next->run(pulse(0.8, 1.1f, 0.99f));
    }
}

void GVGameOverScene::addLosingArea(const Node& base) {
    auto* tip =
        resultLayer->add(Sprite::create(resultPicture("youlost/Text base")), offCentre(base, 0, 0.1), 10);
    // The tip names the cause of the loss: a bomb that went off, or otherwise the health of the
    // bins.
    const std::string_view text =
        match().gameLayer->lostByBomb ? "DIFFUSE THE BOMB ON TIME" : "KEEP AN  EYE ON THE BIN'S HEALTH";
    tip->add(Label::create(text, styles::heading, {tip->size().scaled(0.8, 0.8)}), tip->centre(), 10);

    addCounter(*resultLayer, *tip, -1, GVItemSprite::createGoldCounter());
    addCounter(*resultLayer, *tip, 1, GVItemSprite::createDiamondCounter());
}

}  // namespace gorvel
