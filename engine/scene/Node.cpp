/*
 * Keeps the tree of nodes, their order and their on-stage state, and derives their transforms.
 * Children stay sorted by z, which forEachShown relies on. Entering and leaving the stage spread
 * from a node down to its children, and removal also stops the work of the whole branch.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

namespace engine {

Node::~Node() {
    // A child held by another reference outlives its parent and must not point back to it.
    for (Node* child : children_) child->parent_ = nullptr;
}

// Read from right to left: the anchor goes to the origin, then the node is scaled, rotated, turned
// and moved to its position. With size 100 by 50, anchor (0.5, 0.5), scale 2 and position (200,
// 100), the corner (0, 0) becomes (-50, -25), (-100, -50) and at last (100, 50).
Transform Node::toParent() const {
    Transform transform = Transform::translation(position_);
    if (turn_ != 0) transform = transform * Transform::turn(turn_);
    if (rotation_ != 0) transform = transform * Transform::rotation(rotation_);
    if (scale_ != Point(1, 1)) transform = transform * Transform::scaling(scale_.x, scale_.y);
    return transform * Transform::translation(at(-anchor_.x, -anchor_.y));
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

bool Node::isHitBy(Point screenPoint) const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) return false;
        // Ancestors count by their visibility alone, unless they clip to their bounds; then the
        // point must lie within them too.
        if (node != this && !node->clipsToBounds()) continue;
        if (!Rect({}, node->size()).contains(node->toScreen().inverse().apply(screenPoint))) return false;
    }
    return true;
}

void Node::setOpacity(int opacity) {
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::setZ(int z) {
    if (z == z_) return;
    z_ = z;
    if (!parent_) return;
    // The parent's reference may be the only one, so this one keeps the node alive between the
    // erasing and the inserting.
    Ref<Node> self(this);
    std::erase(parent_->children_, this);
    parent_->insertChild(std::move(self));
}

void Node::insertChild(Ref<Node> child) {
    // The upper bound lies behind all children of equal z: a child of z 0 joining 0, 0, 1 goes to
    // index 2.
    const auto place = std::upper_bound(children_.begin(), children_.end(), child->z_,
                                        [](int z, const Ref<Node>& other) { return z < other->z_; });
    children_.insert(place, std::move(child));
}

void Node::addChild(Node* child, int z) {
    if (!child) return;
    assert(!child->parent_);
    child->parent_ = this;
    child->z_ = z;
    insertChild(child);
    // Comes last, so that onEnter already finds the node in its place in the tree.
    child->setOnStage(onStage_);
}

void Node::removeChild(Node* child) {
    if (!child || child->parent_ != this) return;
    // Erasing the child may drop its last reference; the autorelease keeps it alive for the lines
    // below and for a callback that is running on it.
    child->retain();
    child->autorelease();
    std::erase(children_, child);
    child->parent_ = nullptr;
    child->setOnStage(false);
    // Follows onExit, so work that the hook starts is stopped as well.
    child->stopAllWork();
}

void Node::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back());
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

bool Node::isDescendantOf(const Node* ancestor) const {
    return parent_ && (parent_ == ancestor || parent_->isDescendantOf(ancestor));
}

Node* Node::childWithTag(int tag) const {
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [&](const Node* child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

ActionId Node::after(double seconds, std::function<void()> function) {
    return run(sequence(delay(seconds), call(std::move(function))));
}

TouchListener* Node::listenToTouches(TouchHandlers handlers) {
    return touchListeners_.emplace_back(engine::create<TouchListener>(this, std::move(handlers)));
}

void Node::setOnStage(bool onStage) {
    if (onStage == onStage_) return;
    onStage_ = onStage;
    if (onStage) {
        onEnter();
    } else {
        onExit();
    }
    // A copy, since the hooks may add and remove children.
    for (Node* child : std::vector(children_)) {
        // A hook may have removed this child, or moved the node on or off stage again, so the
        // parent and the current onStage_ are read afresh. Children that already have that state
        // return at once.
        if (child->parent_ == this) child->setOnStage(onStage_);
    }
}

void Node::stopAllWork() {
    stopActions();
    unscheduleAll();
    for (Node* child : children_) child->stopAllWork();
}

}  // namespace engine
