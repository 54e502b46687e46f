/*
 * Draws pictures with captions onto one page. The sheets are read one after another, their
 * drawings are rendered in parallel, and the results are laid out in the order they were read.
 * Layout takes two passes, because the page's size must be known before there is a page to draw
 * on: the first gives each exhibit a cell, the second paints picture and caption into it.
 */
#include "pictures/ContactSheet.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/Parallel.h"
#include "pictures/Sheet.h"

namespace assets {
namespace {

constexpr int widest = 2000;
constexpr int gap = 12;
constexpr int captionHeight = 18;

// Used both for measuring and for drawing, so that the captions fit the cells computed for them.
Pen captionPen(const Image& image) {
    Pen pen = image.pen();
    cairo_select_font_face(pen.get(), "Roboto Condensed", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen.get(), 13);
    return pen;
}

std::vector<PixelBox> flowIntoRows(const std::vector<Exhibit>& exhibits) {
    // A Cairo context holds a reference to its surface, so the pen outlives this temporary image.
    const Pen ruler = captionPen(Image(1, 1));
    std::vector<PixelBox> cells;
    int x = gap, y = gap, rowHeight = 0;
    for (const Exhibit& exhibit : exhibits) {
        cairo_text_extents_t caption;
        cairo_text_extents(ruler.get(), exhibit.caption.c_str(), &caption);
        const int width = std::max(exhibit.image.width(), static_cast<int>(caption.x_advance));
        // The first exhibit of a row is placed even if it is too wide, and the page then grows
        // past `widest`. With widths of 900, the second ends at 924 + 900 + 12 = 1836 and fits;
        // the third would need 2748 and starts a new row.
        if (x > gap && x + width + gap > widest) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        cells.push_back({x, y, width, exhibit.image.height() + captionHeight});
        x += width + gap;
        rowHeight = std::max(rowHeight, cells.back().height);
    }
    return cells;
}

// The last folder is enough to tell one "Base" from another.
std::string shortName(const fs::path& name) {
    // `menu/icons/Base.svg` becomes `icons/Base`.
    return (name.parent_path().filename() / name.stem()).string();
}

}  // namespace

Image layOutExhibits(const std::vector<Exhibit>& exhibits) {
    const std::vector<PixelBox> cells = flowIntoRows(exhibits);
    // Starting from the gap gives a page of 12 by 12 even without exhibits, never an empty
    // surface.
    int width = gap, height = gap;
    for (const PixelBox& cell : cells) {
        width = std::max(width, cell.x + cell.width + gap);
        height = std::max(height, cell.y + cell.height + gap);
    }

    Image page(width, height);
    const Pen pen = captionPen(page);
    cairo_set_source_rgb(pen.get(), .36, .42, .46);
    cairo_paint(pen.get());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& [caption, image] = exhibits[i];
        cairo_set_source_rgb(pen.get(), .44, .51, .55);
        cairo_rectangle(pen.get(), cells[i].x, cells[i].y, image.width(), image.height());
        cairo_fill(pen.get());
        page.paste(image, cells[i].x, cells[i].y);
        cairo_set_source_rgb(pen.get(), 1, 1, 1);
        // Puts the baseline 18 - 4 = 14 pixels below the picture, with room beneath for
        // descenders.
        cairo_move_to(pen.get(), cells[i].x, cells[i].y + cells[i].height - 4);
        cairo_show_text(pen.get(), caption.c_str());
    }
    return page;
}

Image contactSheet(const std::vector<fs::path>& sheets) {
    std::vector<Drawing> drawings;
    for (const fs::path& sheet : sheets) std::ranges::move(readSheet(sheet), std::back_inserter(drawings));

    // Sized in advance, so that each worker fills only its own slot and the order does not depend
    // on which finishes first.
    std::vector<Exhibit> exhibits(drawings.size());
    throwIfAny(tryInParallel(drawings.size(), [&](std::size_t i) {
        const Drawing& drawing = drawings[i];
        exhibits[i] = {fmt::format("{} {}×{}", shortName(drawing.name), drawing.width, drawing.height),
                       drawing.render()};
    }));
    return layOutExhibits(exhibits);
}

}  // namespace assets
