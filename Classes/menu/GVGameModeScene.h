// The screen between the main menu and play: the three game modes stand as boxes on a turntable.
//
// The arrows or a swipe turn it by one box, and a tap on the box in the centre starts that mode.
#pragma once

#include <array>

#include "Classes/Prelude.h"

namespace gorvel {

class GVGameModeScene : public Layer {
public:
    static Scene* createScene() { return Scene::create(create()); }
    static GVGameModeScene* create() { return engine::create<GVGameModeScene>(); }
    bool init();

    // For the screen before this one to call, so that opening it does not wait for its pictures.
    static void prefetchPictures();

private:
    void addBackground();
    void addArrow(std::string_view name, float across, void (GVGameModeScene::*turn)());
    void addModeBoxes();
    void addModeDetails(Sprite* box);
    void addButtons();

    bool onTouchBegan(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void chooseMode(const Sprite& box);

    // The right arrow brings the right box to the centre, the left arrow the left one.
    void rightArrowFunction();
    void leftArrowFunction();
    void startTurn(int shift, void (GVGameModeScene::*finish)());
    void removeImageFromFirstPosition();
    void insertImageTOFirstPosition();

    void ShowGameModeMenuAdd();
    void goBackToHomeScreen();
    void onExitButtonPressed(KeyCode key);

    // From left to right, once a turn has finished. A box's tag is its game mode.
    std::array<Sprite*, 3> modeBoxes{};
    // The centre box on which a touch last began.
    Sprite* selectedModeBox = nullptr;
    bool isRotating = false;
    bool isModeChosen = false;
};

}  // namespace gorvel
