// A window onto a larger content node, which follows the finger along one axis and glides on when it
// is let go. It is placed by its lower-left corner. A drag cancels the press of whatever it began on.
#pragma once

#include <array>

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView : public Node {
public:
    enum class Direction { horizontal, vertical };

    static ScrollView* create(Direction direction, Size size) {
        return engine::create<ScrollView>(direction, size);
    }
    bool init(Direction direction, Size size);

    // The parent of what scrolls.
    Node* content() const { return content_; }
    // It is never smaller than the view, and starts with its top-left corner showing.
    void setContentSize(Size size);

    // How far the content is from its start: the left end, or the top.
    float offset() const { return offset_; }
    float maxOffset() const;
    void jumpToOffset(float offset);
    void jumpToPercent(float percent) { jumpToOffset(maxOffset() * percent / 100); }
    // Called whenever the content has moved.
    void onScroll(std::function<void()> handler) { handler_ = std::move(handler); }

    // Lets the content be pulled beyond its ends, from where it springs back.
    void setBounces(bool bounces) { bounces_ = bounces; }
    // The bar shows when the content moves, and fades this long after it has stopped.
    void setScrollBar(Color color, float hideAfterSeconds);

    bool clipsToBounds() const override { return true; }

private:
    float along(Point point) const;
    float viewLength() const;
    float overshoot() const;
    void moveTo(float offset);

    bool grab(const Touch& touch);
    void drag(const Touch& touch);
    void letGo();
    void step(float seconds);
    void glide(float seconds);
    void placeBar();

    Direction direction_ = Direction::vertical;
    Node* content_ = nullptr;
    ColorLayer* bar_ = nullptr;
    TouchListener* listener_ = nullptr;
    std::function<void()> handler_;
    bool bounces_ = false;
    Color barColor_{52, 65, 87, 102};
    float barHideSeconds_ = 0.2f;
    float barSecondsLeft_ = 0;

    float offset_ = 0;
    // Units a second.
    float velocity_ = 0;
    bool held_ = false;
    bool dragging_ = false;
    float lastFinger_ = 0;
    // How far the finger went in each of the last steps, the current one first.
    std::array<float, 6> travel_{};
};

}  // namespace engine
