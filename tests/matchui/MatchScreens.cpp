/*
 * Brings a whole game from the menu into a match and, if wanted, on to its result screen. A match
 * is not played to its end: finish() starts one through play(), writes the score and the wrong
 * items into it and calls the ending directly. Endings other than gameOver show a fact first,
 * which is tapped away.
 */
#include "MatchScreens.h"

namespace gorvel {

MatchScreens::MatchScreens() {
    skipLessons();
    openMenu();
}

void MatchScreens::play(GameMode mode, int levelIndex) {
    if (mode == GameMode::level) {
        startLevel(*this, levelIndex);
    } else {
        startRun(*this, mode);
    }
    ASSERT_TRUE(runUntil([] { return !match().gameLayer->items.empty(); }, 10s));
}

void MatchScreens::finish(ResultKind kind, int levelIndex, int score, int wrongItems) {
    play(kind == ResultKind::yourScore ? GameMode::endless
         : kind == ResultKind::timesUp ? GameMode::timer
                                       : GameMode::level,
         levelIndex);
    match().gameLayer->score = score;
    // An odd count leaves the extra item to paper: 5 become 2 and 3.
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
