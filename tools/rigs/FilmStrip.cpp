/*
 * Draws a rig's animations as rows of still frames, for looking at rather than for the game.
 * filmStrip compiles the rig, picks the animations and has drawRow make a row of each. drawRow
 * poses all frames first, to find one box and zoom that suit the whole row, and then draws them
 * through drawFrame and drawQuad. Poses have y up and images y down; the view matrix made in
 * drawRow turns one into the other.
 */
#include "rigs/FilmStrip.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/common.hpp>

#include "common/SourceError.h"
#include "engine/skeleton/Pose.h"
#include "pictures/ContactSheet.h"
#include "rigs/CompiledRig.h"

namespace assets {
namespace {

using engine::Pose;
using Animation = engine::SkeletonData::Animation;

constexpr float widestRow = 1960;
constexpr float tallestRow = 720;
// In the rig's units, so it shrinks with the zoom; the two limits above are in pixels.
constexpr float border = 8;

Image tintedRegion(const CompiledRig& rig, const Pose::Quad& quad) {
    const auto& region = rig.atlas.regions[quad.picture];
    Image image = rig.page.cropped({region.x, region.y, region.width, region.height});
    // In the order of a pixel's bytes in memory, which is blue, green, red, alpha on a
    // little-endian machine. Alpha scales all four because the pixels are premultiplied: a tint of
    // red 1, green .5, blue 0, alpha .5 gives 0, .25, .5, .5.
    const glm::vec4 factors = glm::vec4(quad.tint.b, quad.tint.g, quad.tint.r, 1) * quad.tint.a;
    for (int y = 0; y < region.height; ++y) {
        auto* bytes = reinterpret_cast<std::uint8_t*>(image.row(y));
        for (int i = 0; i < 4 * region.width; ++i) {
            bytes[i] = static_cast<std::uint8_t>(static_cast<float>(bytes[i]) * factors[i % 4]);
        }
    }
    // Cairo has to be told of pixels written directly before it draws from the surface.
    cairo_surface_mark_dirty(image.surface());
    return image;
}

void drawQuad(const Image& frame, const cairo_matrix_t& view, const CompiledRig& rig,
              const Pose::Quad& quad) {
    const Image picture = tintedRegion(rig, quad);
    const glm::vec2 topLeft = quad.corners[3];
    // One picture pixel's step in the rig's units: 10 pixels spread over 20 units give 2. With
    // three corners the matrix is complete, so the quad has to be a parallelogram.
    const glm::vec2 across = (quad.corners[2] - topLeft) / static_cast<float>(picture.width());
    const glm::vec2 down = (quad.corners[0] - topLeft) / static_cast<float>(picture.height());
    const cairo_matrix_t placing{across.x, across.y, down.x, down.y, topLeft.x, topLeft.y};

    const Pen pen = frame.pen();
    cairo_set_matrix(pen.get(), &view);
    // Applied to a point before the view: picture pixels become rig units, and those become frame
    // pixels.
    cairo_transform(pen.get(), &placing);
    cairo_set_operator(pen.get(), quad.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(pen.get(), picture.surface(), 0, 0);
    cairo_paint(pen.get());
}

Image drawFrame(const CompiledRig& rig, const Pose& pose, glm::ivec2 size, const cairo_matrix_t& view) {
    Image frame(size.x, size.y);
    const Pen pen = frame.pen();
    cairo_set_source_rgb(pen.get(), .29, .35, .40);
    // Leaves a clear column at each side, which parts neighbouring frames by two pixels.
    cairo_rectangle(pen.get(), 1, 0, size.x - 2, size.y);
    cairo_fill(pen.get());

    pose.forEachVisible([&](const Pose::Quad& quad) { drawQuad(frame, view, rig, quad); });

    // Drawn last, to lie over the picture. This pen has no view set, so the cross keeps its size
    // at any zoom.
    cairo_set_source_rgb(pen.get(), 1, 0, 1);
    cairo_rectangle(pen.get(), view.x0 - 6, view.y0 - .75, 12, 1.5);
    cairo_rectangle(pen.get(), view.x0 - .75, view.y0 - 6, 1.5, 12);
    cairo_fill(pen.get());
    return frame;
}

Exhibit drawRow(const CompiledRig& rig, const Animation& animation, int frames) {
    std::vector<Pose> poses(frames, Pose(rig.skeleton));
    // Starting from zero keeps the origin, and so its cross, in the frame even when nothing is
    // visible.
    glm::vec2 low(0), high(0);
    for (int i = 0; i < frames; ++i) {
        // The last frame falls on the end: 5 frames of 2 s are at 0, .5, 1, 1.5 and 2. A single
        // frame is at 0, without a division by zero.
        poses[i].apply(animation, animation.duration *
                                      (static_cast<float>(i) / static_cast<float>(std::max(frames - 1, 1))));
        poses[i].computeWorld();
        poses[i].forEachVisible([&](const Pose::Quad& quad) {
            for (const glm::vec2 corner : quad.corners) {
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
        });
    }

    // With 8 frames and an extent of 490 by 400, the width allows 1960 / 8 / 490 = .5 and the
    // height 1.8, so each frame is 245 by 200. The limit of 1 means that nothing is enlarged.
    const glm::vec2 extent = high - low + 2 * border;
    const float zoom =
        std::min({1.f, widestRow / static_cast<float>(frames) / extent.x, tallestRow / extent.y});
    const glm::ivec2 size = glm::ceil(extent * zoom);
    const cairo_matrix_t view{zoom, 0, 0, -zoom, (border - low.x) * zoom, (border + high.y) * zoom};
    Image row(size.x * frames, size.y);
    for (int i = 0; i < frames; ++i) row.paste(drawFrame(rig, poses[i], size, view), i * size.x, 0);
    return {fmt::format("{}   {} s   x {:.0f} to {:.0f}, y {:.0f} to {:.0f}   shown at {:.0f}%",
                        animation.name, animation.duration, low.x, high.x, low.y, high.y, zoom * 100),
            row};
}

}  // namespace

Image filmStrip(const Rig& rig, const StripOptions& options) {
    const CompiledRig compiled = compileRig(rig);
    std::vector<Exhibit> rows;
    for (const Animation& animation : compiled.skeleton.animations) {
        const auto isInName = [&](const std::string& text) {
            return animation.name.find(text) != std::string::npos;
        };
        if (options.only.empty() || std::ranges::any_of(options.only, isInName)) {
            rows.push_back(drawRow(compiled, animation, options.frames));
        }
    }
    if (rows.empty() && !options.only.empty()) throw SourceError(rig.source, "has no such animation");
    // A rig without animations still gets one frame, from an animation that has no timelines.
    if (rows.empty()) rows.push_back(drawRow(compiled, {.name = "at rest"}, 1));
    return layOutExhibits(rows);
}

}  // namespace assets
