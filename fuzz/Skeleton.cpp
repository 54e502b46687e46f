// A skeleton among the assets, which a player can edit: read, and then posed as a node poses it each
// frame, in every animation at its start, on its way and at its end, alone and over another.
#include "Harness.h"
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/SkeletonFile.h"

namespace {

using engine::Pose;
using engine::SkeletonData;

void draw(const Pose& pose, const SkeletonData& skeleton) {
    pose.anythingVisible();
    pose.forEachVisible([&](const Pose::Quad& quad) {
        // The node takes the picture's atlas region by this index.
        require(quad.picture >= 0 && quad.picture < std::ssize(skeleton.pictures), "a picture that is there");
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto skeleton = engine::readSkeleton(bytesOf(data, size));
    if (!skeleton) return 0;
    Pose pose(*skeleton, 0.5f);
    pose.computeWorld();
    draw(pose, *skeleton);
    const SkeletonData::Animation* below = nullptr;
    for (const SkeletonData::Animation& animation : skeleton->animations) {
        for (const float share : {0.f, 0.3f, 1.f}) {
            pose.reset();
            if (below) pose.apply(*below, below->duration);
            pose.apply(animation, share * animation.duration);
            pose.computeWorld();
            draw(pose, *skeleton);
        }
        below = &animation;
    }
    return 0;
}
