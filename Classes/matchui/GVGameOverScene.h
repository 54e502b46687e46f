// The match's results layer. It is idle until the match ends; then it freezes what is left of play and
// shows a recycling fact, the result screen and its details page.
//
// Closing the details page builds the result screen anew, silent and still. So whatever a build stores
// must bear being stored again.
#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class GVBinSprite;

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

    // The result screen, as analytics knows it.
    std::string_view screenName() const { return levelWon ? "Winning Screen" : "Losing screen"; }

    // The fact or the result screen has appeared. Never cleared.
    bool isGameOverShown = false;
    bool canShowFacts = true;
    bool levelWon = false;

private:
    void freezeMatch(ResultKind kind);
    void addTitle(const Node& base);
    void addButtons(const Node& base);
    void addLosingArea(const Node& base);

    void addScoreArea(const Node& base);
    void startScoreMeter(float);
    int updateBestScore(Node& plate);
    void addStars(Node& title);
    void showStar2(GVBinSprite* holder);
    void updateBestScoreStarCount();

    void onClickDetail();
    void onClickGameOverScene();

    // False when the result screen is not on show, or is being left already.
    bool beginLeaving();
    void onClickNextLevelScene();
    void onClickLevelSelectionScene(Node* layer);
    void onClickSkipButton(Node* layer);
    void skipLevel();
    void openNextLevel();
    void saveUserTopLevel();

    void addShareButtons(const Node& plate);
    void onClickGoogleShare();
    void onClickFacebookShare();
    void onClickInvite();

    ResultKind resultKind = ResultKind::gameOver;
    Sprite* factsSplash = nullptr;
    ColorLayer* resultLayer = nullptr;
    Sprite* detailsBase = nullptr;
    Label* scoreLabel = nullptr;
    int scoreMeterValue = 0;
    bool factsSkipArmed = true;
    // The details page is open; it has been open.
    bool detailsClicked = false;
    bool detailsShown = false;
    bool leavingScene = false;
};

}  // namespace gorvel
