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
        case Data::Ease::Hold: return 0;
    }
    return progress;
}

auto keyAfter(const std::vector<Data::Key>& keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &Data::Key::time);
}

glm::vec4 valueAt(const std::vector<Data::Key>& keys, float time) {
    const auto next = keyAfter(keys, time);
    if (next == keys.begin()) return next->value;
    const Data::Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return glm::mix(last.value, next->value, eased(last.ease, (time - last.time) / (next->time - last.time)));
}

glm::mat3x2 matrixOf(const Data::Placement& place) {
    const float sine = std::sin(glm::radians(place.angle)), cosine = std::cos(glm::radians(place.angle));
    return {glm::vec2(cosine, -sine) * place.scale.x, glm::vec2(sine, cosine) * place.scale.y,
            place.position};
}

glm::mat3x2 combined(const glm::mat3x2& outer, const glm::mat3x2& inner) {
    return {outer * glm::vec3(inner[0], 0), outer * glm::vec3(inner[1], 0), outer * glm::vec3(inner[2], 1)};
}

bool hasArea(const glm::mat3x2& matrix) {
    return glm::determinant(glm::mat2(matrix)) != 0;
}

}  // namespace

Pose::Pose(const SkeletonData& skeleton, float scale)
    : _skeleton(&skeleton), _scale(scale), _bones(skeleton.bones.size()), _slots(skeleton.slots.size()) {
    for (std::size_t i = 0; i < _slots.size(); ++i) _slots[i].onBone = matrixOf(skeleton.slots[i].placement);
    reset();
    computeWorld();
}

void Pose::reset() {
    for (std::size_t i = 0; i < _bones.size(); ++i) _bones[i].local = _skeleton->bones[i].rest;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        _slots[i].picture = _skeleton->slots[i].picture;
        _slots[i].tint = _skeleton->slots[i].tint;
    }
}

void Pose::apply(const Data::Animation& animation, float time) {
    for (const Data::Timeline& line : animation.timelines) apply(line, time);
}

void Pose::apply(const Data::Timeline& line, float time) {
    const auto target = static_cast<std::size_t>(line.target);
    const auto& bones = _skeleton->bones;
    switch (line.channel) {
        case Data::Channel::Move:
            _bones[target].local.position = bones[target].rest.position + glm::vec2(valueAt(line.keys, time));
            break;
        case Data::Channel::Turn:
            _bones[target].local.angle = bones[target].rest.angle + valueAt(line.keys, time).x;
            break;
        case Data::Channel::Scale:
            _bones[target].local.scale = bones[target].rest.scale * glm::vec2(valueAt(line.keys, time));
            break;
        case Data::Channel::Show:
            if (const auto next = keyAfter(line.keys, time); next != line.keys.begin()) {
                _slots[target].picture = (next - 1)->picture;
            }
            break;
        case Data::Channel::Tint: _slots[target].tint = glm::clamp(valueAt(line.keys, time), 0.f, 1.f); break;
    }
}

void Pose::computeWorld() {
    const glm::mat3x2 whole(_scale);
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const int parent = _skeleton->bones[i].parent;
        _bones[i].world =
            combined(parent == Data::none ? whole : _bones[parent].world, matrixOf(_bones[i].local));
    }
}

bool Pose::anythingVisible() const {
    for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
        if (isVisible(slot)) return true;
    }
    return false;
}

bool Pose::isVisible(std::size_t slot) const {
    const SlotState& state = _slots[slot];
    return state.picture != Data::none && state.tint.a > 0 && hasArea(state.onBone) &&
           hasArea(_bones[_skeleton->slots[slot].bone].world);
}

Pose::Quad Pose::quadOf(std::size_t slot) const {
    const SlotState& state = _slots[slot];
    const Data::Slot& data = _skeleton->slots[slot];
    const Data::Picture& picture = _skeleton->pictures[state.picture];
    const glm::mat3x2 world = combined(_bones[data.bone].world, state.onBone);
    const auto corner = [&](float x, float y) {
        return world * glm::vec3(glm::vec2(x, y) * picture.size - picture.pivot, 1);
    };
    return {
        state.picture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, state.tint, data.additive};
}

}  // namespace engine
