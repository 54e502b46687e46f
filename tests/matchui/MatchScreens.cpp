#include "MatchScreens.h"

namespace gorvel {

MatchScreens::MatchScreens() {
    saved().set(keys::firstTutorialShown, true);
    saved().set(keys::storePageCalled, false);
    saved().set(keys::coconutPageCalled, false);
    launch();
}

void MatchScreens::open(GameMode mode, int levelIndex) {
    inFrame([&] {
        hub().gameMode = mode;
        saved().set(keys::environmentChanging, false);
        GVLevelManager& reader = *GVLevelManager::sharedManager();
        ASSERT_TRUE(mode == GameMode::level ? reader.fetchPlistFile(LevelFile::rootKey, levelIndex)
                                            : reader.fetchPlistfileForEndlesAndTimerMode());
    });
}

void MatchScreens::play(GameMode mode, int levelIndex) {
    open(mode, levelIndex);
    if (mode != GameMode::level) tap(buttons::play);
    ASSERT_TRUE(runUntil([] { return !match().gameLayer->items.empty(); }, 10s));
}

void MatchScreens::finish(ResultKind kind, int levelIndex, int score, int wrongItems) {
    play(kind == ResultKind::yourScore ? GameMode::endless
         : kind == ResultKind::timesUp ? GameMode::timer
                                       : GameMode::level,
         levelIndex);
    match().gameLayer->score = score;
    saved().set(keys::wrongBioItems, wrongItems / 2);
    saved().set(keys::wrongPaperItems, wrongItems - wrongItems / 2);
    if (kind == ResultKind::gameOver) {
        inFrame([&] { match().gameOverScene->gameOverScene(kind); });
    } else {
        inFrame([&] { match().gameOverScene->showGameOverFacts(kind); });
        tap(buttons::skipFact);
    }
}

void MatchScreens::openDetails() {
    const Node* tab = find(buttons::details);
    ASSERT_TRUE(tab);
    tap(tab->toScreen().apply(tab->at(0.5, 0.25)));
    run(0.25s);
}

}  // namespace gorvel
