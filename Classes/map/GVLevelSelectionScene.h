#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class GVLevelSelectionScene : public Layer {
public:
    static Scene* createScene() { return Scene::create(engine::create<GVLevelSelectionScene>()); }
};

}  // namespace gorvel
