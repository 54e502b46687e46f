#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class GVLevelSelectionButton;
class GVStoreLayer;

class GVMenuScene : public Layer {
public:
    static Scene* createScene() { return Scene::create(engine::create<GVMenuScene>()); }
    static void loginToServer(Node*) {}
    static void updateFacebookResponseIds(const std::string&, const std::string&, const std::string&,
                                          const std::string&) {}
    void addResponseInScrollView() {}
    void onClickRereshPage() { director().replaceScene(createScene()); }

    Weak<GVStoreLayer> storeLayer;
    GVLevelSelectionButton* storeButton = nullptr;
    int serverDay = 0;
    int serverMonth = 0;
    int serverYear = 0;
};

}  // namespace gorvel
