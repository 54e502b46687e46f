#pragma once

#include "engine/skeleton/SkeletonAtlas.h"
#include "rigs/Rig.h"

namespace assets {

struct CompiledRig {
    engine::SkeletonData skeleton;
    engine::SkeletonAtlas atlas;  // its regions are in the order of the skeleton's pictures
    Image page;
};

// Draws the parts, trims each to its ink and packs them on one page.
CompiledRig compileRig(const Rig& rig);

}  // namespace assets
