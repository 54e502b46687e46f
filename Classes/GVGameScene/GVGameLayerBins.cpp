// The row of bins at the bottom, and the strip with the score, the level and the clock at the top.
#include "Classes/GVGameScene/MatchParts.h"
#include "Classes/app/Styles.h"
#include "Classes/matchui/GVGameUI.h"

namespace gorvel {

namespace {

constexpr TextStyle numberStyle{.font = fonts::riffic, .size = 20, .outline = {{0, 0, 0, 150}, 2}};
constexpr TextStyle captionStyle{
    .font = fonts::riffic, .size = 18, .color = {241, 255, 0}, .outline = {{188, 0, 44, 150}, 2}};
constexpr TextStyle clockStyle{.font = fonts::impact, .size = 20, .outline = numberStyle.outline};

constexpr std::string_view greenClock = "GameScene/Timer Mode/Green Circle.PNG";
// The limit counts as red: 20 seconds left is still green, 19 is red.
constexpr int redClockSeconds = 19;

Label* addValue(Node* box, float size) {
    // The text may take 82% of the box's width and shrinks to fit, so a long score does not run
    // over the edge.
    const TextBox room{.size = {box->width() * 0.82, size * 1.5}, .shrinkToFit = true};
    return box->add(Label::create("", numberStyle.withSize(size), room), box->at(0.5, 1 / 2.4), 10);
}

Label* addCaption(Node* box) {
    return box->add(Label::create("", captionStyle), box->at(0.5, 1 / 1.3), 10);
}

std::string_view modeBadge(GameMode mode) {
    if (mode == GameMode::timer) return "GameScene/Timer Mode.PNG";
    return mode == GameMode::endless ? "GameScene/Endless mode.PNG" : "GameScene/Arcade Mode.PNG";
}

// Each level has a best score of its own, while endless and timer runs have one each.
Key<int> bestScoreKey(GameMode mode, int levelIndex) {
    if (mode == GameMode::level) return keys::bestScore(levelIndex);
    return mode == GameMode::endless ? keys::endlessHighScore : keys::timerHighScore;
}

}  // namespace

// A match never starts with the bins in the order of their definition.
void GVGameLayer::addBin() {
    for (int i = 0; i < beltCount; ++i) {
        const auto& [type, image] = definition().environment().bins[i];
        bins[i] = GVBinSprite::create(image);
        // Kept because morphInto needs it twice: a neighbour may take this picture on, and
        // unMorphBin brings it back.
        bins[i]->binImage = image;
        bins[i]->addBinMask(type);
        binProperties(bins[i], type);
    }
    // An exchange moves two bins, whichever place is drawn. The bins are placed only afterwards,
    // in a loop of their own, because binPlace depends on which bin stands where.
    reorderBins(randomExchange());
    for (int place = 0; place < beltCount; ++place) bins[place]->setPosition(binPlace(place));
}

void GVGameLayer::binProperties(GVBinSprite* bin, WasteType type) {
    scene().addChild(bin, depth::bin);
    // binType is what the bin accepts now and may change in a morph; ownType stays, so that the
    // morph can be undone.
    bin->binType = bin->ownType = type;
    bin->setBinGlow(type);
    // In timer mode the bins have no health bar, so code that uses healthBar must check for null,
    // as teachSidewaysSwipe does.
    if (!isMode(GameMode::timer)) bin->setHealthBar();
}

Point GVGameLayer::binPlace(int place) const {
    // The bin's middle lies a fifth of its height below the belt's lower end: with a belt 400 high
    // and a bin 100 high, 220 below the belt's middle. The belts must therefore be there first.
    return belts[place]->position() - Point(0, belts[place]->height() / 2 + bins[place]->height() / 5);
}

void GVGameLayer::addHudStrip() {
    const auto hang = [this](std::string_view file, double anchorX, float x, int z) {
        Sprite* sprite = scene().add(Sprite::create(file), {x, screen().top()}, z);
        // The anchor is on the top edge, so each picture hangs from the top of the screen whatever
        // its height. An anchorX of 0 puts its left edge at x, and 1 its right edge.
        sprite->setAnchor({anchorX, 1});
        return sprite;
    };
    Sprite* hudBase = hang("GameScene/Hud/HUD base.PNG", 0.5, screen().centre().x, depth::hudStrip);
    hudBase->add(Sprite::create(modeBadge(hub().gameMode)), hudBase->centre());

    Sprite* scoreBox = hang("GameScene/Hud/Score btn_base.PNG", 0, screen().x, depth::hudBox);
    scoreLabel = addValue(scoreBox, 30);
    scoreCaption = addCaption(scoreBox);

    // An endless run has neither a level nor a clock to show, so the right-hand box is left out.
    if (!isMode(GameMode::endless)) {
        // The box ends where the pause button begins, so gameUI and its button must be made before
        // this strip.
        const float besidePause = scene().gameUI->pauseButton->boundingBox().x;
        Sprite* box = hang("GameScene/Hud/Level btn_base.PNG", 1, besidePause, depth::hudBox);
        if (isMode(GameMode::timer)) {
            addClock(box);
        } else {
            levelLabel = addValue(box, 26);
            levelCaption = addCaption(box);
        }
    }
    // The labels were made empty and would stay so until the first timed call, 5 seconds later.
    showHudTexts();
    schedule(&GVGameLayer::displayScoreAndHighScoreSimultaneously, 5);
}

void GVGameLayer::addClock(Node* box) {
    box->add(Label::create("Time:", captionStyle.withSize(20)), box->at(1 / 2.7, 0.5), 10);

    const Point centre = box->at(1 / 1.3, 1 / 1.9);
    Sprite* base = Sprite::create("GameScene/Timer Mode/Clock base.PNG");
    // The base is both the shape that clips the dial and, as a child, the picture seen behind the
    // face.
    auto* dial = box->add(ClippingNode::create(base), centre, 9);
    dial->setName("pp");
    dial->addChild(base);
    clockFace = Sprite::create(greenClock);
    timeBar = dial->add(RadialProgress::create(clockFace, fullClock), {});
    timeLabel = box->add(Label::create("", clockStyle), centre, 10);
    // Has to come last, as it writes to the face, the bar and the label made above.
    showTime();
}

void GVGameLayer::displayScoreAndHighScoreSimultaneously(float) {
    // scorePhase says what this call shows, 1 for the best score and 0 for the current one, and is
    // then flipped for the next call.
    showingBestScore = scorePhase == 1;
    scorePhase = 1 - scorePhase;
    showHudTexts();
}

void GVGameLayer::showHudTexts() {
    const int level = definition().levelIndex;
    const int shownScore = showingBestScore ? saved().get(bestScoreKey(hub().gameMode, level)) : score;
    scoreCaption->setText(showingBestScore ? "Best Score" : "Score");
    scoreLabel->setText(std::to_string(shownScore));
    // Only level mode makes this label, so timer and endless runs stop here.
    if (!levelLabel) return;
    levelCaption->setText(showingBestScore ? "Environment:" : "Level:");
    // The level's number counts within its environment, so the two texts together tell which level
    // it is.
    levelLabel->setText(showingBestScore ? std::string(environmentNames[environmentOfLevel(level)])
                                         : std::to_string(levelNumberInEnvironment(level)));
}

void GVGameLayer::showTime() {
    const bool clockRed = timeLeft <= redClockSeconds;
    clockFace->setPicture(clockRed ? "GameScene/Timer Mode/Red Circle.PNG" : greenClock);
    timeBar->setPercent(timeLeft);
    // The label stops at 0 even if timeLeft goes below it.
    timeLabel->setText(std::to_string(std::max(timeLeft, 0)));
    timeLabel->setColor(clockRed ? colors::red : colors::white);
}

}  // namespace gorvel
