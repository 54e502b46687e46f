// What a node can listen to. Input says in which order listeners are asked.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

// In design coordinates.
struct Touch {
    Point location;
    Point start;
};

enum class KeyCode { back = 6, alternateBack = 21 };

// In units of g.
struct Acceleration {
    float x = 0;
    float y = 0;
    float z = 0;
};

struct TouchHandlers {
    // True claims the touch; only a claimed touch reaches the other three.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    // Takes the place of `ended` when the touch is taken away, or the listener was disabled meanwhile.
    std::function<void(const Touch&)> cancelled;
    // Hides a claimed touch from the listeners beneath.
    bool swallows = false;
    // Is asked even when a descendant of its node swallows the touch.
    bool watchesDescendants = false;
};

class TouchListener : public RefCounted {
public:
    bool init(Node* node, TouchHandlers handlers) {
        node_ = node;
        handlers_ = std::move(handlers);
        return true;
    }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    friend class Input;

    Node* node_ = nullptr;
    TouchHandlers handlers_;
    bool enabled_ = true;
};

}  // namespace engine
