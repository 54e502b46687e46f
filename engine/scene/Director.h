// Keeps the stage, on which one scene runs at a time, and moves everything on it a step at a time.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class Director {
public:
    explicit Director(Size frameSize);

    // The design size is scaled to cover the frame, which cuts off two of its edges.
    void setDesignSize(Size size);
    Size designSize() const { return designSize_; }
    Size frameSize() const { return frameSize_; }
    Rect visibleRect() const { return visibleRect_; }

    // The scene takes over when the frame ends; the last request wins. Null is ignored.
    void replaceScene(Scene* scene);
    Scene* runningScene() const { return running_; }
    // Lies over every scene and outlasts them. While it has children, it alone hears the keys.
    Node& overlay() const { return *overlay_; }
    // The parent of the running scene and the overlay.
    Node& stage() const { return *stage_; }

    // A pause holds actions, callbacks, skeletons and particles; touches and drawing go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Without animation there are no steps at all.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // Asks the host to close the game.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

private:
    friend class Engine;

    void step();
    void gatherWork(Node& node);
    bool mayWork(const Node& node) const;
    void changeScene();
    void clear();

    Size frameSize_;
    Size designSize_;
    Rect visibleRect_;
    Ref<Node> stage_;
    Node* overlay_;
    Scene* running_ = nullptr;
    Ref<Scene> next_;
    std::vector<Node*> working_;
    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
};

}  // namespace engine
