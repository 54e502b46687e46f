#pragma once

#include <string>
#include <vector>

#include "common/Files.h"
#include "pictures/Image.h"

namespace assets {

// One picture of a sheet, complete in itself.
struct Drawing {
    enum class Kind { File, Part };

    Kind kind = Kind::File;
    std::string name;  // of the file in the asset tree, or of the part in a rig
    fs::path sheet;
    int width = 0, height = 0;
    float pivotX = 0, pivotY = 0;  // y down
    std::string svg;

    Image render(float zoom = 1) const;
};

// The pictures and parts of a sheet in its order, each pressed picture after its plain one.
std::vector<Drawing> readSheet(const fs::path& sheet);

}  // namespace assets
