// The root layer of a match. Everything that a match shows is its child; its four layers hold the state
// and do the work, and find each other through it.
#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class GVGameLayer;
class GVGameManager;
class GVGameOverScene;
class GVGameUI;

class GVGameScene : public Layer {
public:
    // A match of the hub's game mode, from what the level manager holds.
    static Scene* createScene() { return Scene::create(create()); }
    static GVGameScene* create() { return engine::create<GVGameScene>(); }
    bool init();

    GVGameLayer* gameLayer = nullptr;
    GVGameUI* gameUI = nullptr;
    GVGameOverScene* gameOverScene = nullptr;
    GVGameManager* gameManager = nullptr;
};

}  // namespace gorvel
