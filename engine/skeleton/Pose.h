#pragma once

#include <array>
#include <glm/mat3x2.hpp>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

// How one showing of a skeleton stands at a moment. Each frame: reset, apply the animations from
// the lowest track up, computeWorld, then visit the slots. None of these allocates.
class Pose {
public:
    struct Quad {
        int picture;                       // index into the skeleton's pictures
        std::array<glm::vec2, 4> corners;  // the picture's lower left, lower right, upper right, upper left
        glm::vec4 tint;                    // not premultiplied
        bool additive;
    };

    // Starts at rest. The skeleton must outlive the pose; `scale` multiplies every position.
    explicit Pose(const SkeletonData& skeleton, float scale = 1);

    void reset();

    // Overrides what the animation keys and leaves the rest. Time does not wrap: past its last key,
    // a timeline holds that key's value.
    void apply(const SkeletonData::Animation& animation, float time);

    void computeWorld();

    // False when every slot is empty, transparent or scaled to nothing.
    bool anythingVisible() const;

    // Calls visit(const Quad&) from back to front.
    template <class Visitor>
    void forEachVisible(Visitor&& visit) const {
        for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
            if (isVisible(slot)) visit(quadOf(slot));
        }
    }

private:
    struct BoneState {
        SkeletonData::Placement local;
        glm::mat3x2 world{1};
    };
    struct SlotState {
        int picture = SkeletonData::none;
        glm::vec4 tint{1};
        glm::mat3x2 onBone{1};
    };

    void apply(const SkeletonData::Timeline& line, float time);
    bool isVisible(std::size_t slot) const;
    Quad quadOf(std::size_t slot) const;

    const SkeletonData* skeleton_;
    float scale_;
    std::vector<BoneState> bones_;
    std::vector<SlotState> slots_;
};

}  // namespace engine
