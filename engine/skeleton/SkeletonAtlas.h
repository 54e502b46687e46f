#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

// Where a skeleton's pictures lie on their one page, in pixels from its top-left corner.
struct SkeletonAtlas {
    struct Region {
        std::string name;
        int x = 0, y = 0, width = 0, height = 0;
    };

    std::string page;  // a picture in the folder of the .atlas file
    int width = 0, height = 0;
    std::vector<Region> regions;

    // The region of each of the skeleton's pictures, by the picture's index; empty if one is missing.
    std::optional<std::vector<Region>> regionsOf(const SkeletonData& skeleton) const;
};

// An .atlas file is text:
//
//     page "Bubble.png" 256 128
//     region "film" 1 1 120 120
//     end
std::string writeAtlas(const SkeletonAtlas& atlas);

// Empty unless the text is a whole atlas whose regions lie on its page.
std::optional<SkeletonAtlas> readAtlas(std::string_view text);

}  // namespace engine
