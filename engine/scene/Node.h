// A node of the scene graph: a rectangle placed in its parent's space, whose origin is the parent's
// lower-left corner, with children, timed work and listeners.
//
// Parents own their children. A removed node lives on until the frame ends, so a callback may remove
// the node that it runs on. Work and listeners rest while a node is off stage.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Agenda.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Transform.h"

namespace engine {

class Canvas;

class Node : public RefCounted {
public:
    static Node* create() { return engine::create<Node>(); }
    bool init() { return true; }

    // Place. The anchor, in fractions of the size, is the point that stands at the position and
    // about which the node scales and rotates.

    Point position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Point position) { position_ = position; }

    // Before scaling.
    virtual Size size() const { return size_; }
    float width() const { return size().width; }
    float height() const { return size().height; }
    void setSize(Size size) { size_ = size; }
    // The point of the node's own space at these fractions of its size.
    Point at(double across, double up) const { return Rect({}, size()).at(across, up); }
    Point centre() const { return at(0.5, 0.5); }

    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    // Degrees about the vertical axis.
    float turn() const { return turn_; }
    void setTurn(float degrees) { turn_ = degrees; }

    Transform toParent() const;
    Transform toScreen() const;
    // In the parent's space.
    Rect boundingBox() const { return toParent().apply(Rect({}, size())); }
    // Whether the node lies under a point of the screen, and is neither hidden nor clipped away there.
    bool isHitBy(Point screenPoint) const;

    // Look. Hiding a node hides its children; its colour and opacity are its own alone.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    Color color() const { return color_.withAlpha(255); }
    void setColor(Color color) { color_ = color.withAlpha(color_.a); }
    // 0 to 255.
    int opacity() const { return color_.a; }
    virtual void setOpacity(int opacity);

    // Children of negative z are drawn first, then the node, then the rest; equal z in order of arrival.
    int z() const { return z_; }
    void setZ(int z);
    // Sorts the node, but not its children, after everything of a lower global order.
    int globalZ() const { return globalZ_; }
    void setGlobalZ(int z) { globalZ_ = z; }

    // Tree. Adding null, or removing null or a stranger, does nothing.

    void addChild(Node* child, int z = 0);
    // Places a child, adds it and hands it back.
    template <class T>
    T* add(T* child, Point position, int z = 0) {
        if (child) child->setPosition(position);
        addChild(child, z);
        return child;
    }
    // Also stops all work of the child and of its descendants.
    void removeChild(Node* child);
    void removeAllChildren();
    void removeFromParent();

    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; }
    bool isDescendantOf(const Node* ancestor) const;
    bool isOnStage() const { return onStage_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    Node* childWithTag(int tag) const;
    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    // Visits the node and its shown descendants in the order of the tree's drawing.
    template <class Visitor>
    void forEachShown(Visitor&& visit) {
        if (!visible_) return;
        auto child = children_.begin();
        for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->forEachShown(visit);
        visit(*this);
        for (; child != children_.end(); ++child) (*child)->forEachShown(visit);
    }

    // Actions. Stopping a node's work leaves its children's alone.

    ActionId run(Action action) { return agenda_.run(*this, std::move(action)); }
    ActionId after(double seconds, std::function<void()> function);
    void stop(ActionId id) { agenda_.stop(id); }
    void stopActions() { agenda_.stopActions(); }
    bool hasActions() const { return agenda_.hasActions(); }

    // Interval callbacks, named by their member function. One fires once for each interval that has
    // passed, several times a step if need be. Scheduling it again changes its interval and keeps its
    // phase. Without an interval it fires once a step.

    template <class T>
    void schedule(void (T::*callback)(float), double intervalSeconds = 0) {
        agenda_.schedule(static_cast<Agenda::Callback>(callback), intervalSeconds);
    }
    template <class T>
    void unschedule(void (T::*callback)(float)) {
        agenda_.unschedule(static_cast<Agenda::Callback>(callback));
    }
    template <class T>
    bool isScheduled(void (T::*callback)(float)) const {
        return agenda_.isScheduled(static_cast<Agenda::Callback>(callback));
    }
    void unscheduleAll() { agenda_.unscheduleAll(); }

    // Listeners, which the node owns. It can have several for touches, and one of each other kind.

    TouchListener* listenToTouches(TouchHandlers handlers);
    void listenToKeyReleases(std::function<void(KeyCode)> handler) { onKeyReleased_ = std::move(handler); }
    void listenToAccelerometer(std::function<void(Acceleration)> handler) {
        onAccelerated_ = std::move(handler);
    }

    // For subclasses that show something or clip their children.

    // Draws the node alone, in its own space.
    virtual void draw(Canvas&) {}
    virtual bool clipsToBounds() const { return false; }
    // A node, placed in this one's space, whose shape the descendants are cut to.
    virtual Node* stencil() const { return nullptr; }

protected:
    ~Node() override;

    virtual void onEnter() {}
    virtual void onExit() {}

    // The colour with the opacity as its alpha.
    Color tint() const { return color_; }

private:
    friend class Director;
    friend class Input;

    void insertChild(Ref<Node> child);
    void setOnStage(bool onStage);
    void stopAllWork();

    Point position_;
    Size size_;
    Point anchor_;
    Point scale_{1, 1};
    float rotation_ = 0;
    float turn_ = 0;
    Color color_ = colors::white;
    bool visible_ = true;
    bool onStage_ = false;
    int z_ = 0;
    int globalZ_ = 0;
    int tag_ = -1;
    std::string name_;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;

    Agenda agenda_;
    std::vector<Ref<TouchListener>> touchListeners_;
    std::function<void(KeyCode)> onKeyReleased_;
    std::function<void(Acceleration)> onAccelerated_;
};

}  // namespace engine
