#include "rigs/CompiledRig.h"

#include <fmt/format.h>

#include "common/SourceError.h"
#include "rigs/Packing.h"

namespace assets {
namespace {

// The largest texture that every OpenGL ES 2 device in use can hold.
constexpr int largestPage = 2048;

// Clear pixels around the ink, inside its region: they smooth the edges of a turned picture,
// and keep filtering from reaching a neighbour.
constexpr int margin = 2;

}  // namespace

CompiledRig compileRig(const Rig& rig) {
    CompiledRig compiled{.skeleton = rig.skeleton};
    std::vector<Image> images;
    std::vector<PixelBox> trims;
    for (std::size_t i = 0; i < rig.parts.size(); ++i) {
        const Drawing& part = rig.parts[i];
        const Image whole = part.render(rig.detail);
        const PixelBox ink = whole.inkBounds();
        const PixelBox trim{ink.x - margin, ink.y - margin, ink.width + 2 * margin, ink.height + 2 * margin};
        images.push_back(whole.cropped(trim));
        trims.push_back(trim);
        compiled.skeleton.pictures[i].size = glm::vec2(trim.width, trim.height) / rig.detail;
        const glm::vec2 lowerLeft = glm::vec2(trim.x, trim.y + trim.height) / rig.detail;
        compiled.skeleton.pictures[i].pivot = {part.pivotX - lowerLeft.x, lowerLeft.y - part.pivotY};
    }

    const auto packing = pack(trims, largestPage);
    if (!packing) {
        throw SourceError(rig.source, fmt::format("its parts do not fit on a page of {0}x{0}", largestPage));
    }
    compiled.atlas = {fs::path(rig.output).filename().string() + ".png", packing->width, packing->height};
    compiled.page = Image(packing->width, packing->height);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto [x, y, width, height] = packing->boxes[i];
        compiled.atlas.regions.push_back({rig.parts[i].name, x, y, width, height});
        compiled.page.paste(images[i], x, y);
    }
    return compiled;
}

}  // namespace assets
