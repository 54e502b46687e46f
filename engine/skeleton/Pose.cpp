/*
 * Works out how a skeleton stands at a given time and where its pictures then lie. Timelines are
 * applied over the rest pose that reset restores, and computeWorld then turns the local placements
 * into the world matrices that isVisible and quadOf read, so it must run after the bones have
 * changed. What no timeline touches keeps its earlier state until the next reset.
 */
#include "engine/skeleton/Pose.h"

#include <algorithm>
#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {
namespace {

using Data = SkeletonData;

float eased(Data::Ease ease, float progress) {
    switch (ease) {
        case Data::Ease::Linear: return progress;
        case Data::Ease::In: return glm::quadraticEaseIn(progress);
        case Data::Ease::Out: return glm::quadraticEaseOut(progress);
        case Data::Ease::Smooth: return glm::sineEaseInOut(progress);
        case Data::Ease::Back: return glm::backEaseOut(progress);
        case Data::Ease::Bounce: return glm::bounceEaseOut(progress);
        case Data::Ease::Elastic: return glm::elasticEaseOut(progress);
        // No progress at all, so the earlier key's value stands until the next key is reached.
        case Data::Ease::Hold: return 0;
    }
    return progress;
}

// The first key later than the time, in keys sorted by time. A key whose time is exactly reached
// counts as passed.
auto keyAfter(const std::vector<Data::Key>& keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &Data::Key::time);
}

// Needs at least one key. Before the first key its value holds, and after the last key that one's.
// Between a key of 10 at time 1 and one of 20 at time 3, linear easing gives 12.5 at time 1.5.
glm::vec4 valueAt(const std::vector<Data::Key>& keys, float time) {
    const auto next = keyAfter(keys, time);
    if (next == keys.begin()) return next->value;
    const Data::Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    // The earlier key's easing rules the stretch. The divisor is above zero, since the next key is
    // later than the time and the last one is not.
    return glm::mix(last.value, next->value, eased(last.ease, (time - last.time) / (next->time - last.time)));
}

// The columns are the images of the x axis, the y axis and the origin. Scaling comes before the
// clockwise rotation: an angle of 90 and a scale of (2, 1) send the x axis to (0, -2).
glm::mat3x2 matrixOf(const Data::Placement& place) {
    const float sine = std::sin(glm::radians(place.angle)), cosine = std::cos(glm::radians(place.angle));
    return {glm::vec2(cosine, -sine) * place.scale.x, glm::vec2(sine, cosine) * place.scale.y,
            place.position};
}

glm::mat3x2 combined(const glm::mat3x2& outer, const glm::mat3x2& inner) {
    // The axes are directions, so their third coordinate is 0 and the outer offset leaves them
    // alone; the origin is a point and takes it with 1.
    return {outer * glm::vec3(inner[0], 0), outer * glm::vec3(inner[1], 0), outer * glm::vec3(inner[2], 1)};
}

bool hasArea(const glm::mat3x2& matrix) {
    // A scale of 0 on either axis flattens the picture to nothing. A mirrored one has a negative
    // determinant and still shows.
    return glm::determinant(glm::mat2(matrix)) != 0;
}

}  // namespace

Pose::Pose(const SkeletonData& skeleton, float scale)
    : skeleton_(&skeleton), scale_(scale), bones_(skeleton.bones.size()), slots_(skeleton.slots.size()) {
    // No timeline moves a slot on its bone, so these matrices are computed just once.
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].onBone = matrixOf(skeleton.slots[i].placement);
    reset();
    computeWorld();
}

void Pose::reset() {
    for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i].local = skeleton_->bones[i].rest;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].picture = skeleton_->slots[i].picture;
        slots_[i].tint = skeleton_->slots[i].tint;
    }
}

void Pose::apply(const Data::Animation& animation, float time) {
    for (const Data::Timeline& line : animation.timelines) apply(line, time);
}

void Pose::apply(const Data::Timeline& line, float time) {
    const auto target = static_cast<std::size_t>(line.target);
    const auto& bones = skeleton_->bones;
    switch (line.channel) {
        case Data::Channel::Move:
            // Keys hold differences from the rest pose: offsets for Move and Turn, factors for
            // Scale. A rest angle of 30 and a key of 15 give 45, however often it is applied. Of
            // two timelines for the same target and channel, the later one wins.
            bones_[target].local.position = bones[target].rest.position + glm::vec2(valueAt(line.keys, time));
            break;
        case Data::Channel::Turn:
            bones_[target].local.angle = bones[target].rest.angle + valueAt(line.keys, time).x;
            break;
        case Data::Channel::Scale:
            bones_[target].local.scale = bones[target].rest.scale * glm::vec2(valueAt(line.keys, time));
            break;
        case Data::Channel::Show:
            // Pictures switch without blending. Before the first key the slot keeps the picture it
            // has.
            if (const auto next = keyAfter(line.keys, time); next != line.keys.begin()) {
                slots_[target].picture = (next - 1)->picture;
            }
            break;
        // Back and Elastic easing overshoot their end value, which could push a colour out of its
        // range.
        case Data::Channel::Tint: slots_[target].tint = glm::clamp(valueAt(line.keys, time), 0.f, 1.f); break;
    }
}

void Pose::computeWorld() {
    const glm::mat3x2 whole(scale_);
    // One pass is enough only because a parent stands before its children in the list, so its
    // world matrix is already new when they read it.
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const int parent = skeleton_->bones[i].parent;
        bones_[i].world =
            combined(parent == Data::none ? whole : bones_[parent].world, matrixOf(bones_[i].local));
    }
}

bool Pose::anythingVisible() const {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        if (isVisible(slot)) return true;
    }
    return false;
}

bool Pose::isVisible(std::size_t slot) const {
    const SlotState& state = slots_[slot];
    return state.picture != Data::none && state.tint.a > 0 && hasArea(state.onBone) &&
           hasArea(bones_[skeleton_->slots[slot].bone].world);
}

Pose::Quad Pose::quadOf(std::size_t slot) const {
    const SlotState& state = slots_[slot];
    const Data::Slot& data = skeleton_->slots[slot];
    // The slot must have a picture here, which isVisible checks.
    const Data::Picture& picture = skeleton_->pictures[state.picture];
    const glm::mat3x2 world = combined(bones_[data.bone].world, state.onBone);
    const auto corner = [&](float x, float y) {
        // The pivot is the point of the picture that sits at the slot's origin: a size of (40, 20)
        // and a pivot of (10, 5) put the corners between (-10, -5) and (30, 15).
        return world * glm::vec3(glm::vec2(x, y) * picture.size - picture.pivot, 1);
    };
    return {
        state.picture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, state.tint, data.additive};
}

}  // namespace engine
