/*
 * Turns an atlas into text and back, and matches its regions to a skeleton's pictures. Reading
 * takes one word or number at a time from a stream and gives up at the first that does not fit.
 * The page's size is checked before the regions, since they are measured against it.
 */
#include "engine/skeleton/SkeletonAtlas.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace engine {
namespace {

constexpr int largestPage = 16384;

bool spanFits(int start, int length, int room) {
    // Subtracting cannot overflow once 0 < length <= room, while start + length could. In a room
    // of 256, start 200 fits length 56 but not 57.
    return start >= 0 && length > 0 && length <= room && start <= room - length;
}

}  // namespace

std::optional<std::vector<SkeletonAtlas::Region>> SkeletonAtlas::regionsOf(
    const SkeletonData& skeleton) const {
    std::vector<Region> found;
    for (const SkeletonData::Picture& picture : skeleton.pictures) {
        // The first region of a name wins, and regions that no picture names are passed over.
        const auto region = std::ranges::find(regions, picture.name, &Region::name);
        if (region == regions.end()) return std::nullopt;
        found.push_back(*region);
    }
    return found;
}

std::string writeAtlas(const SkeletonAtlas& atlas) {
    std::ostringstream out;
    out << "page " << std::quoted(atlas.page) << ' ' << atlas.width << ' ' << atlas.height << '\n';
    for (const auto& [name, x, y, width, height] : atlas.regions) {
        out << "region " << std::quoted(name) << ' ' << x << ' ' << y << ' ' << width << ' ' << height
            << '\n';
    }
    out << "end\n";
    return std::move(out).str();
}

std::optional<SkeletonAtlas> readAtlas(std::string_view text) {
    std::istringstream in{std::string(text)};
    SkeletonAtlas atlas;
    std::string word;
    in >> word >> std::quoted(atlas.page) >> atlas.width >> atlas.height;
    if (!in || word != "page") return std::nullopt;
    if (atlas.page.empty() || atlas.page.find_first_of("/\\") != std::string::npos) return std::nullopt;
    if (!spanFits(0, atlas.width, largestPage) || !spanFits(0, atlas.height, largestPage)) {
        return std::nullopt;
    }

    while (in >> word && word == "region") {
        auto& [name, x, y, width, height] = atlas.regions.emplace_back();
        in >> std::quoted(name) >> x >> y >> width >> height;
        if (!in || !spanFits(x, width, atlas.width) || !spanFits(y, height, atlas.height)) {
            return std::nullopt;
        }
    }
    // A text cut short leaves the loop without the word end, so it is refused, as is one that goes
    // on after it.
    if (word != "end" || in >> word) return std::nullopt;
    return atlas;
}

}  // namespace engine
