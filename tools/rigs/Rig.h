#pragma once

#include "engine/skeleton/SkeletonData.h"
#include "pictures/Sheet.h"

namespace assets {

// A rig as written. Its pictures have only their names until the parts are drawn and trimmed.
struct Rig {
    fs::path source;
    std::string output;  // in the asset tree, without an extension
    float detail = 1;    // pixels of the page to one unit of the rig
    engine::SkeletonData skeleton;
    std::vector<Drawing> parts;  // one for each of the skeleton's pictures
};

Rig readRig(const fs::path& file);

}  // namespace assets
