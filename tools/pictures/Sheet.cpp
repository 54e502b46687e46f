/*
 * Turns the naming attributes on a sheet's <svg> elements into Drawings, and draws a Drawing as
 * pixels. readSheet loads the sheet with all it refers to and has readDrawing check each picture's
 * size and pivot. A Drawing carries its own SVG text, so render opens no file and works after the
 * SvgFiles are gone.
 */
#include "pictures/Sheet.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "common/SourceError.h"
#include "pictures/Standalone.h"

namespace assets {
namespace {

constexpr int largestSide = 4096;

Drawing readDrawing(const SvgFiles& files, pugi::xml_node picture, std::string_view naming) {
    const SvgFile& sheet = files.sheet();
    Drawing drawing{.kind = naming == "data-part" ? Drawing::Kind::Part : Drawing::Kind::File,
                    .name = picture.attribute(naming.data()).value(),
                    .sheet = sheet.path};
    const auto fault = [&](std::string_view message) {
        return SourceError(sheet.path, sheet.lineOf(picture), fmt::format("{} {}", drawing.name, message));
    };
    // A missing or unreadable length counts as 0 and so fails the range check. A fraction rounds
    // up, 12.2 to 13, so that no edge is cut off.
    const auto side = [&](const char* name) {
        const double length = picture.attribute(name).as_double();
        if (length >= 1 && length <= largestSide) return static_cast<int>(std::ceil(length));
        throw fault(fmt::format("needs a {} from 1 to {}", name, largestSide));
    };
    drawing.width = side("width");
    drawing.height = side("height");
    drawing.pivotX = static_cast<float>(drawing.width) / 2;
    drawing.pivotY = static_cast<float>(drawing.height) / 2;
    // Replaces the centre set above. "12,30" becomes "12 30" and is read as x 12, y 30.
    if (const auto pivot = picture.attribute("data-pivot")) {
        std::string pair = pivot.value();
        std::ranges::replace(pair, ',', ' ');
        if (!(std::istringstream(pair) >> drawing.pivotX >> drawing.pivotY)) {
            throw fault("needs two numbers for its pivot");
        }
    }
    drawing.svg = standaloneSvg(files, picture, naming == "data-pressed");
    return drawing;
}

}  // namespace

std::vector<Drawing> readSheet(const fs::path& sheet) {
    const SvgFiles files(sheet);
    std::vector<Drawing> drawings;
    for (const auto& match : files.sheet().document.select_nodes("//svg")) {
        // One element may carry several of these and then gives a Drawing for each, in this order.
        for (const char* naming : {"data-file", "data-pressed", "data-part"}) {
            if (match.node().attribute(naming)) drawings.push_back(readDrawing(files, match.node(), naming));
        }
    }
    return drawings;
}

Image Drawing::render(float zoom) const {
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    const auto zoomed = [&](int length) {
        return static_cast<int>(std::ceil(static_cast<float>(length) * zoom));
    };
    Image image(zoomed(width), zoomed(height));
    const Pen pen = image.pen();
    // The scale does the zooming, so the viewport below stays in unzoomed units.
    cairo_scale(pen.get(), zoom, zoom);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!handle || !rsvg_handle_render_document(handle.get(), pen.get(), &viewport, &error)) {
        throw SourceError(sheet, fmt::format("{}: {}", name, error->message));
    }
    return image;
}

}  // namespace assets
