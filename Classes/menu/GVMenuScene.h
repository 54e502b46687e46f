#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class GVStoreLayer;

class GVMenuScene : public Layer {
public:
    static Scene* createScene() { return Scene::create(engine::create<GVMenuScene>()); }
    static void loginToServer(Node*) {}
    static void updateFacebookResponseIds(const std::string&, const std::string&, const std::string&,
                                          const std::string&) {}
    void addResponseInScrollView() {}

    Weak<GVStoreLayer> storeLayer;
};

}  // namespace gorvel
