/*
 * Moves the stage one step at a time and swaps scenes between frames. A step first lists the nodes
 * that have timed work, then plays the actions of them all, and only then fires their timers. A
 * requested scene waits in next_ until changeScene puts it on stage, and from the request on no
 * further node works.
 */
#include "engine/scene/Director.h"

#include "engine/core/StepClock.h"

namespace engine {

Director::Director(Size frameSize) : frameSize_(frameSize), stage_(Node::create()), overlay_(Node::create()) {
    setDesignSize(frameSize);
    stage_->addChild(overlay_, 1);
    stage_->setOnStage(true);
}

// Both sizes must be positive. A frame of 1600 by 900 with a design of 800 by 600 gives the scale
// max(2, 1.5) = 2, so 800 by 450 units are visible, starting at (0, 75).
void Director::setDesignSize(Size size) {
    designSize_ = size;
    const double scale = std::max<double>(frameSize_.width / static_cast<double>(size.width),
                                          frameSize_.height / static_cast<double>(size.height));
    const Size visible = frameSize_.scaled(1 / scale, 1 / scale);
    visibleRect_ = {Point((size.width - visible.width) / 2, (size.height - visible.height) / 2), visible};
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (Scene* overruled = next_; overruled && overruled != scene) {
        overruled->stopAllWork();
        // The assignment below drops next_'s hold on the overruled scene; the autorelease puts off
        // its end, as callers may still be using it.
        overruled->retain();
        overruled->autorelease();
    }
    next_ = scene;
}

void Director::step() {
    if (paused_) return;
    working_.clear();
    gatherWork(*stage_);
    for (Node* node : working_) {
        // Asked anew for every node, since the work of an earlier one may have removed this one,
        // paused the game or requested a scene.
        if (mayWork(*node)) node->agenda_.playActions(stepSeconds);
    }
    for (Node* node : working_) {
        if (mayWork(*node)) node->agenda_.fireTimers(*node, stepSeconds);
    }
}

void Director::gatherWork(Node& node) {
    if (!node.agenda_.empty()) {
        node.agenda_.admit();
        working_.push_back(&node);
    }
    for (Node* child : node.children()) gatherWork(*child);
}

// Once its successor has been built, a scene must not move again: it would act on the successor's state.
bool Director::mayWork(const Node& node) const {
    return node.isOnStage() && !paused_ && !next_;
}

void Director::changeScene() {
    // Hooks that run during the swap may request yet another scene, so this repeats until none is
    // waiting.
    while (const Ref<Scene> scene = std::exchange(next_, nullptr)) {
        stage_->removeChild(running_);
        running_ = scene;
        stage_->addChild(running_);
    }
}

void Director::clear() {
    changeScene();
    stage_->removeChild(std::exchange(running_, nullptr));
    overlay_->removeAllChildren();
}

}  // namespace engine
