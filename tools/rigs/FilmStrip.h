#pragma once

#include "rigs/Rig.h"

namespace assets {

struct StripOptions {
    std::vector<std::string> only;  // animations whose names hold one of these; all if empty
    int frames = 8;
};

// A row of evenly timed frames for each animation, posed as the game poses it, with a cross at the origin.
Image filmStrip(const Rig& rig, const StripOptions& options);

}  // namespace assets
