#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A jointed figure and its animations, shared by all that show it and never changed by them.
// y points up, angles are degrees clockwise and times are seconds. Things name each other by index.
struct SkeletonData {
    static constexpr int none = -1;

    struct Placement {
        glm::vec2 position{0};
        float angle = 0;
        glm::vec2 scale{1};
    };

    struct Bone {
        std::string name;
        int parent = none;  // always an earlier bone
        Placement rest;
    };

    // Drawn from the atlas region of the same name.
    struct Picture {
        std::string name;
        glm::vec2 size{0};
        glm::vec2 pivot{0};  // from the lower-left corner
    };

    // A place on a bone that shows one picture at a time.
    struct Slot {
        std::string name;
        int bone = 0;
        int picture = none;
        Placement placement;
        glm::vec4 tint{1};  // not premultiplied
        bool additive = false;
    };

    // Move and Turn add to a bone's resting pose and Scale multiplies it;
    // Show and Tint replace a slot's picture and colour.
    enum class Channel : std::uint8_t { Move, Turn, Scale, Show, Tint };
    enum class Ease : std::uint8_t { Linear, In, Out, Smooth, Back, Bounce, Elastic, Hold };

    struct Key {
        float time = 0;
        Ease ease = Ease::Linear;  // on the way to the next key
        glm::vec4 value{0};        // as many components as the channel has
        int picture = none;        // for Show
    };

    struct Timeline {
        Channel channel = Channel::Move;
        int target = 0;         // a bone or a slot, as the channel has it
        std::vector<Key> keys;  // at least one, in order of time
    };

    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Timeline> timelines;
    };

    std::vector<Bone> bones;
    std::vector<Picture> pictures;
    std::vector<Slot> slots;  // back to front
    std::vector<Animation> animations;

    // Null if there is none of that name.
    const Animation* findAnimation(std::string_view name) const {
        for (const Animation& animation : animations) {
            if (animation.name == name) return &animation;
        }
        return nullptr;
    }

    static constexpr bool keysSlot(Channel channel) {
        return channel == Channel::Show || channel == Channel::Tint;
    }

    static constexpr int componentsOf(Channel channel) {
        constexpr int components[] = {2, 1, 2, 0, 4};
        return components[static_cast<int>(channel)];
    }
};

}  // namespace engine
