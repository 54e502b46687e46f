/*
 * Scrolls a content node along one axis by a single offset, which changes only in moveTo(),
 * whether a finger, a glide or a jump asks for it. A touch runs through grab(), which stops any
 * glide, drag(), which moves the content and notes the finger's travel, and letGo(), which turns
 * that travel into a velocity. Between these, step() ages the travel while the finger is down;
 * afterwards it lets the content glide or spring back, and fades the bar once all is at rest.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <numeric>

#include "engine/core/Engine.h"

namespace engine {

namespace {

// A finger that strays less than this is still tapping.
constexpr float dragThreshold = 14;
// Beyond its ends, the content follows the finger by this much.
constexpr float stretch = 0.4f;
// Rates of decay, each per second.
constexpr float friction = 3;
constexpr float frictionBeyondEnds = 30;
constexpr float springBack = 12;
// Units a second.
constexpr float restingSpeed = 8;
constexpr float catchingSpeed = 150;
constexpr float topSpeed = 6000;

constexpr float barThickness = 6;
constexpr float barMargin = 4;
constexpr float barFadeSeconds = 0.25f;

}  // namespace

bool ScrollView::init(Direction direction, Size size) {
    direction_ = direction;
    setSize(size);
    content_ = add(Node::create(), {});
    bar_ = add(ColorLayer::create(colors::clear), {}, 1);
    // Comes after both children are made, since it ends in placeBar(), which uses the bar.
    setContentSize(size);

    listener_ = listenToTouches({
        .began = [this](const Touch& touch) { return grab(touch); },
        .moved = [this](const Touch& touch) { drag(touch); },
        .ended = [this](const Touch&) { letGo(); },
        .cancelled = [this](const Touch&) { letGo(); },
        .swallows = true,
        .watchesDescendants = true,
    });
    schedule(&ScrollView::step);
    return true;
}

void ScrollView::setContentSize(Size size) {
    content_->setSize({std::max(size.width, width()), std::max(size.height, height())});
    jumpToOffset(0);
}

void ScrollView::setScrollBar(Color color, float hideAfterSeconds) {
    barColor_ = color;
    barHideSeconds_ = barSecondsLeft_ = hideAfterSeconds;
    placeBar();
}

// The offset grows as the finger goes left, or up.
float ScrollView::along(Point point) const {
    return direction_ == Direction::horizontal ? -point.x : point.y;
}

float ScrollView::viewLength() const {
    return direction_ == Direction::horizontal ? width() : height();
}

float ScrollView::maxOffset() const {
    return (direction_ == Direction::horizontal ? content_->width() : content_->height()) - viewLength();
}

float ScrollView::overshoot() const {
    return offset_ - std::clamp(offset_, 0.f, maxOffset());
}

void ScrollView::jumpToOffset(float offset) {
    velocity_ = 0;
    moveTo(offset > 0 ? std::min(offset, maxOffset()) : 0);
}

void ScrollView::moveTo(float offset) {
    if (!bounces_) offset = std::clamp(offset, 0.f, maxOffset());
    const bool moved = std::exchange(offset_, offset) != offset;
    // Heights count from the bottom: a view of 300 with content of 1000 starts at -700, and offset
    // 700 brings it to 0. The position is set even when the offset stays, because setContentSize()
    // may have changed the height.
    const float topAligned = height() - content_->height();
    content_->setPosition(direction_ == Direction::horizontal ? Point(-offset, topAligned)
                                                              : Point(0, topAligned + offset));
    if (moved) barSecondsLeft_ = barHideSeconds_ + barFadeSeconds;
    placeBar();
    if (moved && handler_) handler_();
}

bool ScrollView::grab(const Touch& touch) {
    if (!isHitBy(touch.location)) return false;
    held_ = true;
    // A finger that catches the gliding content means to stop it, not to press what passes by.
    dragging_ = std::abs(std::exchange(velocity_, 0.f)) > catchingSpeed;
    if (dragging_) input().takeTouch(listener_);
    lastFinger_ = along(touch.location);
    travel_ = {};
    return true;
}

void ScrollView::drag(const Touch& touch) {
    const float distance = along(touch.location) - lastFinger_;
    if (!dragging_) {
        // lastFinger_ stays put until the drag begins, so small moves add up: two of 8 units make
        // 16, and the content then moves by all 16.
        if (std::abs(distance) < dragThreshold) return;
        dragging_ = true;
        input().takeTouch(listener_);
    }
    lastFinger_ += distance;
    travel_.front() += distance;
    moveTo(offset_ + distance * (overshoot() == 0 ? 1 : stretch));
}

void ScrollView::letGo() {
    held_ = false;
    // The front entry belongs to a step still under way, so six entries count as five steps. A tap
    // leaves them all zero and starts no glide.
    const double seconds = static_cast<double>(travel_.size() - 1) * stepSeconds;
    const auto speed = static_cast<float>(std::accumulate(travel_.begin(), travel_.end(), 0.0) / seconds);
    velocity_ = std::clamp(speed, -topSpeed, topSpeed);
}

void ScrollView::step(float seconds) {
    if (held_) {
        std::shift_right(travel_.begin(), travel_.end(), 1);
        // The shift leaves the old value here, which would otherwise be counted twice.
        travel_.front() = 0;
    } else if (velocity_ != 0 || overshoot() != 0) {
        glide(seconds);
    } else if (barSecondsLeft_ > 0) {
        barSecondsLeft_ -= seconds;
        placeBar();
    }
}

void ScrollView::glide(float seconds) {
    const float beyond = overshoot();
    velocity_ *= std::exp(-(beyond == 0 ? friction : frictionBeyondEnds) * seconds);
    if (std::abs(velocity_) < restingSpeed) velocity_ = 0;

    const float end = offset_ - beyond;
    // Decay alone would creep towards the end for a long time, so the last half unit is dropped
    // and step() can come to rest.
    const float stillBeyond = std::abs(beyond) < 0.5f ? 0 : beyond * std::exp(-springBack * seconds);
    // Clamped again because the subtraction above may round to just past the end, which would
    // count as overshoot.
    const float wanted = std::clamp(end, 0.f, maxOffset()) + stillBeyond + velocity_ * seconds;
    moveTo(wanted);
    // Without bounces moveTo() stops at the end, and the speed left over must not keep the glide
    // going.
    if (offset_ != wanted) velocity_ = 0;
}

void ScrollView::placeBar() {
    const float range = maxOffset();
    // Stays at 1 until the last barFadeSeconds, then falls: 0.1 seconds left give 0.4. Content
    // that fits has no range, and returning early for it also avoids dividing by zero below.
    const float shown = range > 0 ? std::clamp(barSecondsLeft_ / barFadeSeconds, 0.f, 1.f) : 0;
    bar_->setColor(barColor_);
    bar_->setOpacity(static_cast<int>(static_cast<float>(barColor_.a) * shown));
    if (shown == 0) return;

    const float track = viewLength() - 2 * barMargin;
    // The bar takes the share of the track that the view has of the content: 300 of 1000 gives 0.3
    // of 292, or 87.6.
    const float length = track * viewLength() / (viewLength() + range);
    const float start = barMargin + (track - length) * std::clamp(offset_ / range, 0.f, 1.f);
    if (direction_ == Direction::horizontal) {
        bar_->setSize({length, barThickness});
        bar_->setPosition({start, barMargin});
    } else {
        bar_->setSize({barThickness, length});
        bar_->setPosition({width() - barMargin - barThickness, height() - start - length});
    }
}

}  // namespace engine
