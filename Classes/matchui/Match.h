// What the files of the HUD and of the results layer see of the match around them.
#pragma once

#include "Classes/GVGameScene/GVBinSprite/GVBinSprite.h"
#include "Classes/GVGameScene/GVGameLayer.h"
#include "Classes/GVGameScene/GVGameManager.h"
#include "Classes/GVGameScene/GVGameScene.h"
#include "Classes/GVGameScene/GVItemSprite/GVItemSprite.h"
#include "Classes/GVGameScene/GVLevelManager.h"
#include "Classes/app/GVDataManager.h"
#include "Classes/app/GVGoogleAnalytics.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/Styles.h"
#include "Classes/app/Widgets.h"
#include "Classes/matchui/GVGameOverScene.h"
#include "Classes/matchui/GVGameUI.h"

namespace gorvel {

inline GVGameScene& match() {
    return *hub().gameScene;
}
inline bool isLevelMode() {
    return hub().gameMode == GameMode::level;
}
inline int playedLevel() {
    return GVLevelManager::sharedManager()->levelIndex;
}

inline constexpr std::string_view mapQuestion = "ARE YOU SURE YOU WANT TO MOVE TO MAP SCREEN ?";

// The buttons that the pause menu and the result screen both have.

inline Node* addHomeButton(Node* host) {
    return addButton(
        host, "GameScene/PauseScreen/Home btn.PNG", "GameScene/PauseScreen/Home btnOC.PNG", {},
        [host] { match().gameUI->onClickGoBackToHomeScreen(host); }, 3);
}

inline Node* addRestartButton(Node* host) {
    return addButton(
        host, "GameScene/PauseScreen/Restart btn.PNG", "GameScene/PauseScreen/Restart btnOC.PNG", {},
        [host] { match().gameUI->checkLifeAvailable(host); }, 3);
}

inline Node* addMapButton(Node* host, MenuItem::Callback onClick) {
    return addButton(host, "GameScene/PauseScreen/Map btn.PNG", "GameScene/PauseScreen/Map btnOC.PNG", {},
                     std::move(onClick), 3);
}

inline std::string resultPicture(std::string_view name) {
    return fmt::format("GameScene/Game Won & Lost screen/{}.PNG", name);
}

// A point beside a panel's centre, by these fractions of the panel's size.
inline Point offCentre(const Node& panel, double across, double up) {
    return panel.position() + Point(panel.width() * across, panel.height() * up);
}

}  // namespace gorvel
