// The second between another screen and the level map, which the map's pictures use to get decoded.
#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class GVLoadingScene : public Layer {
public:
    static Scene* createScene() { return Scene::create(create()); }
    static GVLoadingScene* create() { return engine::create<GVLoadingScene>(); }
    bool init();

private:
    void loadScreen();
};

}  // namespace gorvel
