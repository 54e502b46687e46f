// A skeleton's atlas among the assets, which a player can edit: read, and its regions then looked up by
// the names of a skeleton's pictures, as a node does before it draws from them.
#include "Harness.h"
#include "engine/skeleton/SkeletonAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto atlas = engine::readAtlas(bytesOf(data, size));
    if (!atlas) return 0;
    require(!atlas->page.empty() && atlas->page.find('/') == std::string::npos, "a page beside the atlas");

    // One picture for each region.
    engine::SkeletonData skeleton;
    for (const auto& region : atlas->regions) skeleton.pictures.push_back({.name = region.name});
    const auto regions = atlas->regionsOf(skeleton);
    require(regions && regions->size() == skeleton.pictures.size(), "a region for each named picture");
    for (const auto& region : *regions) {
        require(region.width > 0 && region.height > 0 && region.x >= 0 && region.y >= 0 &&
                    region.x + region.width <= atlas->width && region.y + region.height <= atlas->height,
                "a region on its page");
    }
    return 0;
}
