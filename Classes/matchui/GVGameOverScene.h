// The match's results layer. It is idle until the match ends; then it freezes what is left of play and
// shows a recycling fact, the result screen and its details page.
#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

enum class ResultKind {
    gameOver,   // A level is lost.
    youWin,     // A level is won.
    yourScore,  // An endless run is over.
    timesUp,    // A timer run is over.
};

class GVGameOverScene : public Layer {
public:
    static GVGameOverScene* create() { return engine::create<GVGameOverScene>(); }

    // Shows a fact, once a match. Its skip button opens the result screen.
    void showGameOverFacts(ResultKind kind);
    void gameOverScene(ResultKind kind);

    // The fact or the result screen has appeared. Never cleared.
    bool isGameOverShown = false;
    bool canShowFacts = true;
};

}  // namespace gorvel
