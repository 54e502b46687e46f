// The score, the best score and the stars.
#include "Classes/matchui/Match.h"
#include "Classes/matchui/ResultRules.h"

namespace gorvel {

namespace {

constexpr double secondsPerPoint = 0.00005;
// The second star waits 0.75 seconds and the third 1.5.
constexpr double secondsPerStar = 0.75;

// Rates the match by its mistakes: the wrong items of all three bins are added up from the store.
int earnedStars() {
    return starRating(playedLevel(), saved().get(keys::wrongPlasticItems) +
                                         saved().get(keys::wrongPaperItems) +
                                         saved().get(keys::wrongBioItems));
}

// Each level has its own best score, while endless and timer runs have one for each mode.
Key<int> bestScoreKey() {
    if (isLevelMode()) return keys::bestScore(playedLevel());
    return hub().gameMode == GameMode::endless ? keys::endlessHighScore : keys::timerHighScore;
}

// From left to right, fanned out over the title.
std::array<GVBinSprite*, 3> addStarHolders(Node& title) {
    std::array<GVBinSprite*, 3> holders{};
    for (int side = -1; side <= 1; ++side) {
        auto* holder = GVBinSprite::create(resultPicture("youWin/Disable star"));
        // The middle star is raised by a quarter of its height and the outer ones by a tenth; 8/7
        // of the width leaves a seventh between neighbours.
        const Point offset(side * holder->width() * 8 / 7, holder->height() / (side == 0 ? 4 : 10));
        holder->setRotation(side * 25);
        // Sides -1, 0 and 1 become indexes 0, 1 and 2, so the stars are later lit from left to
        // right.
        holders[side + 1] = title.add(holder, title.at(0.5, 1) + offset);
    }
    return holders;
}

}  // namespace

void GVGameOverScene::addScoreArea(const Node& base) {
    auto* plate = resultLayer->add(Sprite::create(resultPicture("youWin/Your score")), base.position(), 10);
    // The first build starts at 0 and lets the meter count up; a rebuild shows the final score at
    // once.
    scoreLabel = Label::create(std::to_string(detailsShown ? match().gameLayer->score : 0),
                               styles::shadowedHeading.withSize(45));
    plate->add(scoreLabel, plate->at(0.5, 1 / 3.0), 10);
    if (!detailsShown) schedule(&GVGameOverScene::startScoreMeter, secondsPerPoint);

    const int best = updateBestScore(*plate);
    if (levelWon) updateBestScoreStarCount();
    auto* bestPlate = Sprite::create(resultPicture("youWin/Best score"));
    resultLayer->add(bestPlate, offCentre(*plate, 0, 1) - Point(0, bestPlate->height() / 2.5), 10);
    bestPlate->add(Label::create(std::to_string(best), styles::shadowedHeading.withSize(38)),
                   bestPlate->at(1 / 1.3, 1 / 1.95), 10);

    addShareButtons(*plate);
}

// Adds a point each tick and stops itself at the score. With a score of 0, the min holds the value
// at 0 and the first tick is the last.
void GVGameOverScene::startScoreMeter(float) {
    const int score = match().gameLayer->score;
    scoreMeterValue = std::min(scoreMeterValue + 1, score);
    scoreLabel->setText(std::to_string(scoreMeterValue));
    if (scoreMeterValue == score) unschedule(&GVGameOverScene::startScoreMeter);
}

int GVGameOverScene::updateBestScore(Node& plate) {
    const int score = match().gameLayer->score;
    const int best = saved().get(bestScoreKey());
    // An equal score is no record. That also covers a rebuild: the first build has stored the
    // score, so this returns early and the badge does not pop up again.
    if (score <= best) return best;

    saved().set(bestScoreKey(), score);
    // A level's first score has beaten nothing.
    if (isLevelMode() && best != 0) {
        auto* badge = plate.add(Sprite::create(resultPicture("New Best Score")), plate.at(0.95, 0.25));
        badge->setScale(0);
        badge->run(sequence(scaleTo(0.5, 1.4f), scaleTo(0.2, 1)));
    }
    return score;
}

void GVGameOverScene::addStars(Node& title) {
    const Key<int> latest = keys::latestStarCount(playedLevel());
    // Rated and stored on the first build only; a rebuild shows the stored number.
    if (!detailsShown) saved().set(latest, earnedStars());

    const auto holders = addStarHolders(title);
    // No more stars than there are holders, whatever the store says.
    const int stars = std::min<int>(saved().get(latest), holders.size());
    for (int star = 0; star < stars; ++star) {
        if (detailsShown || star == 0) {
            showStar2(holders[star]);
        } else {
            // The callback keeps a bare pointer to the holder, so it must be cancelled before the
            // result layer is emptied, as onClickDetail does.
            after(star * secondsPerStar, [this, holder = holders[star]] { showStar2(holder); });
        }
    }
}

void GVGameOverScene::showStar2(GVBinSprite* holder) {
    holder->makeStarPopUp(detailsShown);
}

// The level's best only rises: with 3 stars saved, a win worth 2 leaves 3. It is separate from the
// latest count, which addStars overwrites with each new win.
void GVGameOverScene::updateBestScoreStarCount() {
    const Key<int> best = keys::starCount(playedLevel());
    saved().set(best, std::max(saved().get(best), earnedStars()));
}

}  // namespace gorvel
