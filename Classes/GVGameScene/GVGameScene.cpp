/*
 * Builds the four layers of a match, registering the scene with the hub before the first is
 * created, and then chooses what the player sees first.
 */
#include "Classes/GVGameScene/GVGameScene.h"

#include "Classes/GVGameScene/GVGameLayer.h"
#include "Classes/GVGameScene/GVGameManager.h"
#include "Classes/app/GVDataManager.h"
#include "Classes/matchui/GVGameOverScene.h"
#include "Classes/matchui/GVGameUI.h"

namespace gorvel {

bool GVGameScene::init() {
    hub().gameScene = this;
    gameLayer = add(GVGameLayer::create(), {});
    gameUI = add(GVGameUI::create(), {});
    gameOverScene = add(GVGameOverScene::create(), {});
    gameManager = add(GVGameManager::create(), {});

    // A new endless or timer run opens on its description page; a level, or a run changing
    // environment, goes straight to play.
    if (hub().gameMode != GameMode::level && !saved().get(keys::environmentChanging)) {
        gameUI->loadDescriptionPageForEndlees();
    } else {
        gameUI->addGameUI();
        gameLayer->initialiseBinConveorUI();
    }
    return true;
}

}  // namespace gorvel
