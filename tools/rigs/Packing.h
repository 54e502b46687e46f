#pragma once

#include <optional>
#include <vector>

#include "pictures/Image.h"

namespace assets {

struct Packing {
    int width = 1, height = 1;
    std::vector<PixelBox> boxes;
};

// Places boxes of the given sizes on as small a page as it can find, keeping their order in the
// result. Empty if they fit on no page within `largestSide`.
std::optional<Packing> pack(const std::vector<PixelBox>& sizes, int largestSide);

}  // namespace assets
