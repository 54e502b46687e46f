#pragma once

#include <string>
#include <vector>

#include "common/Files.h"
#include "pictures/Image.h"

namespace assets {

struct Exhibit {
    std::string caption;
    Image image;
};

// Lays pictures out in rows on a mid-toned ground, each on a patch of its own size, over its caption.
Image layOutExhibits(const std::vector<Exhibit>& exhibits);

Image contactSheet(const std::vector<fs::path>& sheets);

}  // namespace assets
