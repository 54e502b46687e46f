#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class GVLevelSelectionScene : public Layer {
public:
    static Scene* createScene() { return Scene::create(engine::create<GVLevelSelectionScene>()); }
    // Starts decoding the map's large pictures. For screens that the map may follow.
    static void prefetchPictures() {
        for (int i = 0; i < 10; ++i) textures().prefetch(fmt::format("GameScene/MapBackGround/map{}.png", i));
    }
};

}  // namespace gorvel
