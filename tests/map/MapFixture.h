// A game on the level map, and the few moves that every test of it makes.
#pragma once

#include "Classes/app/GVDataManager.h"
#include "Classes/app/GVLevelSelectionButton.h"
#include "Classes/app/GVUIButton.h"
#include "Classes/map/GVLevelSelectionScene.h"
#include "Classes/map/GVLoadingScene.h"
#include "Classes/map/MapRules.h"
#include "driver/Online.h"

namespace gorvel {

inline constexpr std::string_view playButton = "GameScene/Descriptions Screen/Play btn.PNG";
inline constexpr std::string_view closeButton = "GameScene/Game Won & Lost screen/youWin/Cross_btn.PNG";
inline constexpr std::string_view skipButton = "GameScene/levelDescription/skip-button.png";

class MapFixture : public testing::Test {
protected:
    // As if every level below this one had been won, and the map seen since.
    static void reach(int top) {
        for (int level = 0; level <= top; ++level) saved().set(keys::levelUnlocked(level), true);
        for (int level = 0; level < top; ++level) {
            saved().set(keys::bestScore(level), 100 + level);
            saved().set(keys::starCount(level), level % 3 + 1);
        }
        saved().set(keys::topLevel, top);
        saved().set(keys::markerLevel, top);
        saved().set(keys::gameRated, true);
    }

    // The first call launches the game.
    void openMap() {
        if (!director().runningScene()) game.openMenu();
        hub().gameMode = GameMode::level;
        game.inFrame([] { director().replaceScene(GVLevelSelectionScene::createScene()); });
        game.run(0.1s);
    }

    GVLevelSelectionScene* map() const { return game.the<GVLevelSelectionScene>(); }
    GVUIButton* button(int level) const { return map()->levelButtons[level]; }
    bool inView(int level) const { return screen().contains(screenCentre(*button(level))); }

    void scrollTo(const Node* node) {
        ScrollView* view = map()->scrollView;
        view->jumpToOffset(view->offset() + screenCentre(*node).x - screen().centre().x);
    }
    void tapOnMap(const Node* node) {
        scrollTo(node);
        game.tap(node);
    }

    Game game;
};

}  // namespace gorvel
