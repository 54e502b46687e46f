#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class GVLoadingScene : public Layer {
public:
    static Scene* createScene() { return Scene::create(engine::create<GVLoadingScene>()); }
};

}  // namespace gorvel
