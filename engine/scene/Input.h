// Hands the finger, the keys and the accelerometer to the listeners on stage.
//
// Listeners are asked in the reverse of the tree's drawing order, and those of hidden nodes not at
// all. A node's global order plays no part, so a pop-up covers whatever lies beneath it in the tree.
// The host calls each of these within a frame.
#pragma once

#include <vector>

#include "engine/scene/Director.h"

namespace engine {

class Input {
public:
    explicit Input(Director& director) : director_(director) {}

    // Points are in design coordinates. There is one finger.
    void touchDown(Point location);
    void touchMove(Point location);
    void touchUp(Point location);
    void touchCancel();
    void keyReleased(KeyCode key);
    void accelerated(Acceleration acceleration);

    // Cancels the touch for every listener that has claimed it, except this one.
    void takeTouch(const TouchListener* taker);

    void setAccelerometerEnabled(bool enabled) { accelerometerEnabled_ = enabled; }
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }

private:
    bool canHear(const TouchListener& listener) const;
    void cancelWhere(const std::function<bool(const TouchListener&)>& condition);
    template <class Event>
    void broadcast(Node& root, std::function<void(Event)> Node::*handler, Event event);

    // The listener lives as long as its node.
    struct Claim {
        Weak<Node> node;
        TouchListener* listener;
    };

    Director& director_;
    Touch touch_;
    std::vector<Claim> claims_;
    bool accelerometerEnabled_ = false;
};

}  // namespace engine
