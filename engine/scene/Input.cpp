/*
 * Passes touches, key releases and accelerometer readings to the handlers of shown nodes. A press
 * is offered to the listeners one by one, and those that accept it are kept in claims_, which
 * alone receive the moves and the release or cancel that follow. Handlers may change the tree or
 * the claims while they run, so the loops work on copies or by index.
 */
#include "engine/scene/Input.h"

#include <algorithm>

namespace engine {

bool Input::canHear(const TouchListener& listener) const {
    return listener.enabled_ && listener.node_->isOnStage();
}

void Input::touchDown(Point location) {
    // A press that arrives while an earlier touch is still claimed ends that one with a cancel.
    touchCancel();
    touch_ = {location, location};

    std::vector<TouchListener*> listeners;
    director_.stage().forEachShown([&](Node& node) {
        listeners.insert(listeners.end(), node.touchListeners_.begin(), node.touchListeners_.end());
    });
    // Reversing the whole list also means that, of several listeners on one node, the last added
    // is asked first.
    std::reverse(listeners.begin(), listeners.end());

    const Node* swallower = nullptr;
    for (TouchListener* listener : listeners) {
        const TouchHandlers& handlers = listener->handlers_;
        // After a swallow, only a watcher whose node is an ancestor of the swallower's is still
        // asked; a listener on the swallower's own node is not. A watcher that swallows too
        // becomes the new swallower.
        if (swallower && !(handlers.watchesDescendants && swallower->isDescendantOf(listener->node_)))
            continue;
        // An earlier handler may have disabled this listener or removed its node, hence the check
        // right before the call.
        if (!canHear(*listener) || !handlers.began(touch_)) continue;
        claims_.push_back({listener->node_, listener});
        if (handlers.swallows) swallower = listener->node_;
    }
}

void Input::touchMove(Point location) {
    touch_.location = location;
    cancelWhere([this](const TouchListener& listener) { return !canHear(listener); });
    // By index, since a handler may take the touch from the others.
    for (std::size_t i = 0; i < claims_.size(); ++i) {
        if (const auto& moved = claims_[i].listener->handlers_.moved) moved(touch_);
    }
}

void Input::touchUp(Point location) {
    touch_.location = location;
    // The claims are emptied before any handler runs, so a handler that takes or cancels the touch
    // finds nobody left to cancel.
    for (const Claim& claim : std::exchange(claims_, {})) {
        // The listener's pointer may be followed only while the weak node is still there.
        if (!claim.node) continue;
        const TouchHandlers& handlers = claim.listener->handlers_;
        const auto& handler = canHear(*claim.listener) ? handlers.ended : handlers.cancelled;
        if (handler) handler(touch_);
    }
}

void Input::touchCancel() {
    takeTouch(nullptr);
}

void Input::takeTouch(const TouchListener* taker) {
    cancelWhere([taker](const TouchListener& listener) { return &listener != taker; });
}

void Input::cancelWhere(const std::function<bool(const TouchListener&)>& condition) {
    // Claims of dead nodes go first, because the loop below follows their listener pointers.
    std::erase_if(claims_, [](const Claim& claim) { return !claim.node; });
    for (std::size_t i = 0; i < claims_.size();) {
        const TouchListener& listener = *claims_[i].listener;
        if (!condition(listener)) {
            ++i;
            continue;
        }
        // Erased before its handler is called, so a nested cancel cannot reach the same listener
        // twice. The next claim slides into place i, which is why i stays.
        claims_.erase(claims_.begin() + static_cast<std::ptrdiff_t>(i));
        if (listener.handlers_.cancelled) listener.handlers_.cancelled(touch_);
    }
}

template <class Event>
void Input::broadcast(Node& root, std::function<void(Event)> Node::*handler, Event event) {
    std::vector<Node*> nodes;
    root.forEachShown([&](Node& node) {
        if (node.*handler) nodes.push_back(&node);
    });
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        // A copy, since a handler may replace itself.
        if (const auto handle = (*node)->*handler; handle && (*node)->isOnStage()) handle(event);
    }
}

void Input::keyReleased(KeyCode key) {
    Node& overlay = director_.overlay();
    broadcast(overlay.children().empty() ? director_.stage() : overlay, &Node::onKeyReleased_, key);
}

void Input::accelerated(Acceleration acceleration) {
    if (accelerometerEnabled_) broadcast(director_.stage(), &Node::onAccelerated_, acceleration);
}

}  // namespace engine
