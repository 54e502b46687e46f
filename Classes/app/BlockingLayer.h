// A transparent layer that keeps every touch from whatever lies beneath it.
#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

// The tag under which a node keeps its one busy indicator.
inline constexpr int busyIndicatorTag = 111;

class BlockingLayer : public ColorLayer {
public:
    static BlockingLayer* create() { return engine::create<BlockingLayer>(); }
    bool init() {
        setTag(busyIndicatorTag);
        listenToTouches(
            {.began = [this](const Touch& touch) { return onTouchBegan(touch); }, .swallows = true});
        return ColorLayer::init();
    }

    virtual bool onTouchBegan(const Touch&) { return true; }

protected:
    // A button that is being held down beneath it must not fire when the finger lifts.
    void onEnter() override { input().touchCancel(); }
};

}  // namespace gorvel
