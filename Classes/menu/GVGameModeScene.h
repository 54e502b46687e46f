#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class GVGameModeScene : public Layer {
public:
    static Scene* createScene() { return Scene::create(engine::create<GVGameModeScene>()); }
};

}  // namespace gorvel
