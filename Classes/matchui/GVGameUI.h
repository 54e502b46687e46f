// The match's heads-up layer: the rules page, the count-down, the pause menu, and the questions that
// stand between the player and a restart or a way out.
//
// It holds nothing itself. What it shows goes on the match scene, and its pop-ups on a host, which is
// the pause menu's layer or the result screen's.
#pragma once

#include "Classes/app/Confirmation.h"

namespace gorvel {

class GVGameUI : public Layer {
public:
    static GVGameUI* create() { return engine::create<GVGameUI>(); }

    // For screens that a match is likely to follow.
    static void prefetchPictures();

    // Builds the power-up bar, the background and the pause button. Play starts after a count-down, or
    // at once when a run goes on in its next environment.
    void addGameUI();
    // The rules of the endless or the timer mode. Its Play button builds the match.
    void loadDescriptionPageForEndlees();

    // Holds the director until the player resumes or leaves.
    void onClickPauseGame();
    void onClickResume();

    // Asks whether to restart, unless the restart costs a life and none is left.
    void checkLifeAvailable(Node* host);
    void onClickRefreshGameScene(Node* host);
    void onClickGoBackToHomeScreen(Node* host);
    void onClickLevelSelectionScene(Node* host);
    // Only closes the pop-up.
    void onClickExitToMainMenu(Node* popup, Node* host);
    // Shows a confirmation whose No closes it.
    void ask(Node* host, Confirmation confirmation);

    // The one way out of a match, paused or not.
    void leaveFor(Scene* scene);

    // Null until addGameUI().
    ImageItem* pauseButton = nullptr;
    bool isGamePaused = false;

private:
    void addBackground();
    void addCountDown(float);
    static void removeCountDownImage(Node* digit);

    void startGame(Node* rulesPage);
    void moveBackToSelectMode();

    void addPauseMenu();
    void addPauseToggles(const Node& base, Menu& menu);
    void onClickOfGameSoundBtn(const ToggleItem& toggle);
    void onClickOfGameMusicBtn(const ToggleItem& toggle);

    void restart();
    void onClickAskAFriend();
    void leaveForEnergyTab();
    // Drops the sounds that the pause holds, which would otherwise come back on another screen.
    void dropHeldSounds();

    int countDownNumber = 3;
    bool restartArmed = false;

    ColorLayer* pauseLayer = nullptr;
    MenuItem* soundOffItem = nullptr;
    MenuItem* musicOffItem = nullptr;
};

}  // namespace gorvel
