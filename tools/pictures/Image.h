#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

namespace assets {

using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

// Premultiplied pixels, transparent at first. Copies share them.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return surface_.get(); }
    Pen pen() const { return {cairo_create(surface()), cairo_destroy}; }

    // The pixels of one row, as 0xAARRGGBB.
    std::uint32_t* row(int y) const;

    // The smallest box around everything that is not transparent; empty if nothing is drawn.
    PixelBox inkBounds() const;
    Image cropped(const PixelBox& box) const;
    void paste(const Image& other, int x, int y);
    std::string toPng() const;

private:
    std::shared_ptr<cairo_surface_t> surface_;
};

}  // namespace assets
