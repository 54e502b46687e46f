/*
 * Names the situation that the game is in, step by step, and records the first broken rule as the
 * fault. watch() drives it all: it takes the game's errors, works out the situation and then
 * checks the match, the balances, dead ends and saved progress, the last two at longer intervals.
 * Many limits depend on how long something has lasted, counted in steps, so watch() has to be
 * called once for each step. The situation names also steer the random player and appear in its
 * tally, so a changed name must be changed there too. reachableButtons() serves both.
 */
#include "Referee.h"

#include "Classes/app/BlockingLayer.h"
#include "Classes/map/GVLevelSelectionScene.h"
#include "Classes/matchui/GVGameOverScene.h"
#include "Classes/matchui/GVGameUI.h"
#include "Classes/menu/GVGameModeScene.h"
#include "Classes/menu/GVMenuScene.h"
#include "driver/Online.h"
#include "sandbox/Sheet.h"

namespace gorvel {

namespace {

// Steps in a second. The limits below are counted in steps.
constexpr int second = 60;

// These must end by themselves. From any other situation a restless player finds a way out in time.
bool isPassing(std::string_view situation) {
    return situation == "loading" || situation == "match halted" || situation == "match decided";
}

// An empty name means that no lesson is on. The names are literals, so the views stay valid
// however long they are kept.
std::string_view nameOf(Lesson lesson) {
    switch (lesson) {
        case Lesson::sidewaysSwipe:
        case Lesson::downSwipe:
        case Lesson::firstSlide: return "lesson in swiping";
        case Lesson::binRules:
        case Lesson::stacking:
        case Lesson::powerUps: return "lesson pages";
        case Lesson::special: return "lesson about a special";
        default: return {};
    }
}

long powerUpsOwned() {
    // Summed as long, because several balances near the limit of int would overflow an int.
    long owned = 0;
    for (const PowerUp kind : {PowerUp::slowMo, PowerUp::thunder, PowerUp::magnet, PowerUp::heal}) {
        owned += saved().get(powerUpStock(kind));
    }
    return owned;
}

bool takesAllTouches(const Node& node) {
    return dynamic_cast<const BlockingLayer*>(&node) || dynamic_cast<const Sheet*>(&node);
}

}  // namespace

// Goes through the shown nodes in order. A layer that takes all touches removes the buttons found
// before it, so only those that come after the last such layer are left.
std::vector<Pressable*> reachableButtons() {
    std::vector<Pressable*> buttons;
    director().stage().forEachShown([&](Node& node) {
        if (auto* button = dynamic_cast<Pressable*>(&node)) {
            if (dynamic_cast<const ToggleItem*>(node.parent())) return;
            const Point centre = screenCentre(node);
            // A button counts only if its centre is on the screen and answers there, since the
            // centre is where it will be tapped.
            if (screen().contains(centre) && button->answersTo(centre)) buttons.push_back(button);
        } else if (takesAllTouches(node)) {
            buttons.clear();
        }
    });
    return buttons;
}

void Referee::require(bool condition, std::string_view complaint) {
    // Only the first complaint is kept, as later ones may merely follow from it. The situation is
    // added to tell where it arose.
    if (!condition && fault_.empty()) fault_ = fmt::format("{} ({})", complaint, situation_);
}

void Referee::watch() {
    // Errors are collected at every step, even when the director is not animating and the other
    // checks are skipped.
    for (const std::string& error : game_.takeErrors()) require(false, error);
    if (!director().isAnimating()) return;

    const std::string_view before = std::exchange(situation_, findSituation());
    // A new scene counts as a new stay even if the situation keeps its name, as when one match
    // follows another.
    if (situation_ != before || scene_ != director().runningScene()) {
        ++tally_[std::string(situation_)];
        // Play that resumes straight from the offer was paid for with coconuts, and from the sheet
        // with a video.
        if (situation_.ends_with("in play") && (before == "revive offer" || before == "sheet")) {
            ++tally_[before == "sheet" ? "revived by a video" : "revived for coconuts"];
        }
        if (before == "match halted" && situation_.ends_with("run in play") &&
            scene_ != director().runningScene()) {
            ++tally_["change of environment"];
        }
        // How long a state has lasted means nothing in another scene, so those counts start
        // afresh. The old scene is needed up to here and is replaced only afterwards.
        if (scene_ != director().runningScene()) lasted_.clear();
        scene_ = director().runningScene();
        inSituation_ = 0;
    }
    ++inSituation_;

    const GVGameScene* match = hub().runningMatch();
    if (match) checkMatch(*match);
    // With no match running, the director must not be paused at all.
    require(director().isPaused() == (match && match->gameUI->isGamePaused),
            "The director and the pause menu disagree");
    checkCounts();
    // The slower checks run once a second and once in ten seconds, so step 600 runs both.
    if (++steps_ % second == 0) checkForDeadEnd();
    if (steps_ % (10 * second) == 0) checkProgress();
}

// The order of the questions matters: a sheet lies over everything else, and a match is looked for
// before the menus. What fits nothing counts as loading.
std::string_view Referee::findSituation() const {
    if (showsSheet()) return "sheet";
    if (const GVGameScene* match = hub().runningMatch()) return findMatchSituation(*match);
    if (hub().runningMenu()) {
        switch (currentScene()) {
            case SceneNumber::store: return "store";
            case SceneNumber::settings: return "settings";
            case SceneNumber::help: return "help";
            case SceneNumber::credits: return "credits";
            default: return "main menu";
        }
    }
    for (const Node* layer : director().runningScene()->children()) {
        if (dynamic_cast<const GVGameModeScene*>(layer)) return "modes";
        if (dynamic_cast<const GVLevelSelectionScene*>(layer)) return "map";
    }
    return "loading";
}

std::string_view Referee::findMatchSituation(const GVGameScene& match) const {
    const GVGameLayer& play = *match.gameLayer;
    const bool isLevel = hub().gameMode == GameMode::level;
    // Later questions assume the earlier ones were answered with no. The pause menu, for instance,
    // hides a match that would otherwise count as in play, and a match that is over may or may not
    // show its results yet.
    if (!match.gameUI->pauseButton) return "rules of a run";
    if (match.gameUI->isGamePaused) return "pause menu";
    if (const GVGameOverScene& results = *match.gameOverScene; results.isGameOverShown) {
        if (!game_.shows("GameScene/Game Won & Lost screen/youlost/Base.PNG")) return "fact or details";
        return results.levelWon ? "level won" : isLevel ? "level lost" : "run over";
    }
    if (play.isOver) return "match decided";
    if (const std::string_view lesson = nameOf(play.lesson); !lesson.empty()) return lesson;
    if (play.isPlaying()) {
        return isLevel                             ? "level in play"
               : hub().gameMode == GameMode::timer ? "timer run in play"
                                                   : "endless run in play";
    }
    if (match.childWithTag(busyIndicatorTag)) return "revive offer";
    if (game_.shows("GameScene/levelDescription/skip-button.png")) return "lesson about bin events";
    return "match halted";
}

void Referee::checkMatch(const GVGameScene& match) {
    const GVGameLayer& play = *match.gameLayer;
    require(play.score >= 0, "The score is below zero");
    if (situation_ == "level won") {
        const int level = GVLevelManager::sharedManager()->levelIndex;
        // Levels count from 0, so winning level 4 must leave a top level of at least 5, with a
        // star and a best score no lower than the score shown.
        require(saved().get(keys::topLevel) > level && saved().get(keys::starCount(level)) > 0 &&
                    saved().get(keys::bestScore(level)) >= play.score,
                "The win has not been saved");
    }
    // Everything below holds only while items are moving.
    if (!play.isPlaying() || director().isPaused()) return;

    require(!play.isOver && !match.childWithTag(busyIndicatorTag), "Play goes on behind a panel");
    checkBelts(play);
    const GVItemSprite* newest = play.items.empty() ? nullptr : play.items.back();
    // An empty belt counts as no new item. The remembered pointer is only compared, so it does not
    // matter if its item is gone.
    mustPass(!newest || newestItem_ == newest, "No more items come");
    if (newest) newestItem_ = play.items.back();
    mustPass(!match.gameUI->pauseButton->isEnabled(), "The pause button stays shut");
    // Using another power-up changes the number owned and starts the count again. The number must
    // therefore be stored after the comparison.
    mustPass(match.gameManager->powerUpInUse && ownedPowerUps_ == powerUpsOwned(),
             "The power-ups stay locked");
    ownedPowerUps_ = powerUpsOwned();
    mustPass(std::ranges::any_of(play.bins, [](auto* bin) { return bin->binType != bin->ownType; }),
             "A bin stays morphed");
}

void Referee::checkBelts(const GVGameLayer& play) {
    for (const GVItemSprite* item : play.items) {
        require(item->isVisible() && item->y() > -screen().height, "An item has been lost from sight");
        // Special and blasted items need no belt or bin, so only their place on the screen is
        // checked.
        if (item->isSpecial() || item->isBlasted) continue;
        // The magnet gives an item that it pulls across its new belt only once it lets go.
        const bool pulled = item->isMagnetised && item->isHeld;
        require(item->isShifting || pulled || std::abs(item->x() - play.belts[item->beltIndex]->x()) < 30,
                "An item rides beside its belt");
        // Compares with what the bins take at the moment, so a morphed bin counts by its new kind.
        require(std::ranges::count(play.bins, item->category, &GVBinSprite::binType) > 0,
                "An item has no bin");
    }
    for (std::size_t place = 0; place < play.bins.size(); ++place) {
        require(std::abs(play.bins[place]->x() - play.belts[place]->x()) < 60, "A bin has left its belt");
    }
}

// Faults a state that holds for 45 seconds of checked play, or 2700 steps in a row. One step
// without it starts the count again, while steps that are not checked, as during a pause, leave
// the count as it is. The complaint is also the key, so each rule needs a text of its own.
void Referee::mustPass(bool state, std::string_view complaint) {
    int& steps = lasted_[complaint];
    steps = state ? steps + 1 : 0;
    require(steps < 45 * second, complaint);
}

void Referee::checkForDeadEnd() {
    // Passing situations get 15 seconds to end, others 400 seconds, which leaves a player who taps
    // at random time to find the way out.
    const int patience = isPassing(situation_) ? 15 * second : 400 * second;
    // A sloppy player can hover between winning and losing for ever; checkMatch() sees that play goes on.
    require(inSituation_ < patience || situation_.ends_with("in play"), "A dead end");

    const bool wantsGesture = situation_ == "lesson in swiping" || situation_ == "lesson about a special";
    const std::vector<Pressable*> buttons = reachableButtons();
    // Called once a second, so each call adds a second's worth of steps. Lessons that wait for a
    // gesture may do without buttons.
    withoutButtons_ = wantsGesture || !buttons.empty() ? 0 : withoutButtons_ + second;
    // A screen may be blocked for as long as the server keeps it waiting.
    if (!game_.waitsForReplies) withoutButtons_ = 0;
    require(withoutButtons_ < 40 * second, "The screen stays blocked");
    // Two different buttons with the same picture at the same centre mean that a panel was added
    // twice.
    const auto twins = [](const Pressable* one, const Pressable* other) {
        return one != other && one->picture() == other->picture() &&
               screenCentre(*one) == screenCentre(*other);
    };
    for (const Pressable* button : buttons) {
        if (std::ranges::any_of(buttons, std::bind_front(twins, button))) {
            require(false, fmt::format("{} has been put up twice", button->picture()));
        }
    }
    if (situation_ == "pause menu") {
        require(game_.shows("GameScene/PauseScreen/Base.PNG"), "Paused with no pause menu");
    }
}

void Referee::checkCounts() {
    const int lives = saved().get(keys::remainingLives);
    require(lives >= 0 && lives <= maxLives, "The lives are out of range");
    for (const auto& stock : {keys::goldCoconuts, keys::diamondCoconuts, keys::slowMoPowerUps,
                              keys::thunderPowerUps, keys::magnetPowerUps, keys::healPowerUps}) {
        require(saved().get(stock) >= 0, "A balance is below zero");
    }
}

void Referee::checkProgress() {
    std::size_t index = 0;
    // Values are matched to their keys by position alone, so every pass must ask for the same keys
    // in the same order. The first pass fills the list, and later ones compare with it and replace
    // it.
    const auto mustNotFall = [&](const auto& key, int most = std::numeric_limits<int>::max()) {
        // The cap makes a fall from levelCount to levelCount - 1 look like no change.
        const int value = std::min<int>(saved().get(key), most);
        if (index == progress_.size()) progress_.push_back(value);
        const int before = std::exchange(progress_[index++], value);
        if (value < before)
            require(false, fmt::format("{} fell from {} to {}", key.name.view(), before, value));
    };
    // The map takes back the step beyond the last level.
    mustNotFall(keys::topLevel, levelCount - 1);
    for (const auto& key : {keys::endlessHighScore, keys::timerHighScore, keys::totalItemsDisposed,
                            keys::totalMonstersKilled, keys::totalBombsDefused}) {
        mustNotFall(key);
    }
    // Flags are compared as 0 and 1, so a lesson that is forgotten again counts as a fall.
    for (const auto& key : {keys::firstTutorialShown, keys::binHealthTutorialShown, keys::bubbleTutorialShown,
                            keys::monsterTutorialShown, keys::bombTutorialShown}) {
        mustNotFall(key);
    }
    for (int level = 0; level < levelCount; ++level) {
        mustNotFall(keys::levelUnlocked(level));
        mustNotFall(keys::bestScore(level));
        mustNotFall(keys::starCount(level));
        require(saved().get(keys::starCount(level)) <= 3, "A level has more than three stars");
    }
    require(saved().get(keys::topLevel) <= levelCount, "The top level lies beyond the last");
}

}  // namespace gorvel
