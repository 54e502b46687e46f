/*
 * Wraps a Cairo surface of 32-bit pixels, with colours premultiplied by alpha. Drawing goes
 * through Cairo, while the search for ink reads the rows directly. Cropping is pasting at a
 * negative offset onto a new surface.
 */
#include "pictures/Image.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace assets {

Image::Image(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    // Cairo reports failure through the status of the surface it returns, not through a null
    // pointer.
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot make an image of {}x{}", width, height));
    }
}

std::uint32_t* Image::row(int y) const {
    // The stride is in bytes and may exceed width * 4, so it is added before the cast to pixels.
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface());
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()) + y * stride);
}

PixelBox Image::inkBounds() const {
    const int columns = width(), rows = height();
    // `right` and `bottom` are exclusive. A lone dot at (3, 5) gives 3, 5, 4, 6 and so the box {3,
    // 5, 1, 1}; without ink `right` stays 0.
    int left = columns, top = rows, right = 0, bottom = 0;
    for (int y = 0; y < rows; ++y) {
        const std::uint32_t* pixels = row(y);
        for (int x = 0; x < columns; ++x) {
            if (pixels[x] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? PixelBox{} : PixelBox{left, top, right - left, bottom - top};
}

Image Image::cropped(const PixelBox& box) const {
    // New surfaces start out transparent, so whatever part of the box lies outside this image
    // stays clear.
    Image part(box.width, box.height);
    part.paste(*this, -box.x, -box.y);
    return part;
}

void Image::paste(const Image& other, int x, int y) {
    const Pen brush = pen();
    cairo_set_source_surface(brush.get(), other.surface(), x, y);
    cairo_paint(brush.get());
}

std::string Image::toPng() const {
    std::string png;
    // Captures nothing, so that it converts to the function pointer Cairo expects; the string
    // comes in through the first argument.
    const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface(), append, &png);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
    return png;
}

}  // namespace assets
