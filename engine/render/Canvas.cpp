/*
 * Turns rectangles and polygons in a node's space into clip-space triangles for the Batch. fill,
 * picture and polygon take colours that are not premultiplied, premultiply them once and end in
 * emit, which transforms the corners. picture also trims to the inked pixels and, where the result
 * is the same, swaps in a cheaper material that can share a draw call with plain fills.
 */
#include "engine/render/Canvas.h"

#include <array>
#include <cmath>

#include "engine/render/Batch.h"

namespace engine {

namespace {

// The area's y runs up and the texture's runs down, so the bottom corners of the area take the far
// edge of the pixels.
std::array<Canvas::Corner, 4> cornersOf(const Rect& area, const Rect& pixels) {
    return {{{area.at(0, 0), pixels.at(0, 1)},
             {area.at(1, 0), pixels.at(1, 1)},
             {area.at(1, 1), pixels.at(1, 0)},
             {area.at(0, 1), pixels.at(0, 0)}}};
}

}  // namespace

void Canvas::fill(const Rect& area, Color color) {
    if (color.a == 0 || !shows(area)) return;
    emit({.blend = color.a == 255 ? replacingBlend : Blend{}}, cornersOf(area, {}), color.premultiplied());
}

void Canvas::picture(Material material, Rect area, Rect pixels, Color tint) {
    Color color = tint.premultiplied();
    // With any other blend or program, a transparent pixel may well change the target.
    if (material.blend == Blend{} && !material.program) {
        const Texture& texture = *material.texture;
        const Rect inked = pixels.overlap(texture.inkedPixels());
        if (tint.a == 0 || inked.empty()) return;
        // If the inked part of 100 x 50 pixels is 40 x 20 at (20, 10), an area of 200 x 100 at the
        // origin becomes 80 x 40 at (40, 40). The height counts from the bottom: (50 - 30) / 50 =
        // 0.4.
        area = {area.at((inked.x - pixels.x) / pixels.width, (pixels.top() - inked.top()) / pixels.height),
                area.size().scaled(inked.width / pixels.width, inked.height / pixels.height)};
        pixels = inked;

        if (texture.isOpaque() && tint.a == 255) material.blend = replacingBlend;
        if (const auto flat = texture.flatColor()) {
            material.texture = nullptr;
            color = color * *flat;
        }
    }
    if (shows(area)) emit(material, cornersOf(area, pixels), color);
}

void Canvas::polygon(const Material& material, std::span<const Corner> corners, Color tint) {
    if (tint.a != 0 && corners.size() >= 3) emit(material, corners, tint.premultiplied());
}

float Canvas::snapHeight(float y) const {
    if (!toPixels_.isUpright()) return y;
    const float row = toPixels_.apply(Point(0, y)).y;
    const float rowsPerUnit = toPixels_.apply(Point(0, y + 1)).y - row;
    // At two rows to the unit, a height of 10 that falls on row 20.6 moves to row 21 and so
    // becomes 10.2.
    return rowsPerUnit == 0 ? y : y + (std::round(row) - row) / rowsPerUnit;
}

void Canvas::emit(const Material& material, std::span<const Corner> corners, Color premultiplied) {
    const Size texture = material.texture ? material.texture->size() : Size(1, 1);
    const auto vertex = [&](const Corner& corner) {
        const glm::vec3 p = toPixels_.project(corner.position);
        // GL divides by p.z afterwards, which turns the subtracted p.z into 1 and gives its range
        // of -1 to 1: on a target 200 wide with p.z = 1, x = 0 gives -1 and x = 200 gives 1.
        return Batch::Vertex{{2 * p.x / target_.width - p.z, 2 * p.y / target_.height - p.z, p.z},
                             {corner.pixel.x / texture.width, corner.pixel.y / texture.height},
                             premultiplied};
    };
    std::array triangle{vertex(corners[0]), vertex(corners[1]), Batch::Vertex{}};
    for (const Corner& corner : corners.subspan(2)) {
        triangle[2] = vertex(corner);
        batch_.add(material, triangle);
        // The triangles fan out from the first corner: four corners give 0 1 2 and 0 2 3.
        triangle[1] = triangle[2];
    }
}

}  // namespace engine
