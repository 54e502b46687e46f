// The two screens between the launch and the main menu.
#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

// The partner's logo, for three seconds.
class GVSplashNgoScene : public Layer {
public:
    static Scene* createScene() { return Scene::create(create()); }
    static GVSplashNgoScene* create() { return engine::create<GVSplashNgoScene>(); }
    bool init();

    static void openLoadingScene();
};

// Forgets where the last run was, and fills its bar on a fixed schedule.
class GVMenuLoadingScreen : public Layer {
public:
    static Scene* createScene() { return Scene::create(create()); }
    static GVMenuLoadingScreen* create() { return engine::create<GVMenuLoadingScreen>(); }
    bool init();

    LoadingBar* loadingBar = nullptr;

private:
    void addBar();
    void addDisclaimer();
    void increaseLoadingBar(float);
    void openMenu();
};

}  // namespace gorvel
