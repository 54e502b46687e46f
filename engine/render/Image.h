#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// Pixels in memory with premultiplied alpha, the top row first.
struct Image {
    static constexpr int maxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, colors::clear) {}

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Color& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Reads a PNG or a JPEG, on any thread. Anything else, anything damaged, anything with a side beyond
// the largest and a JPEG of more scans than an encoder writes give nothing, and the last two are known
// before any decoding.
std::optional<Image> decodeImage(std::string_view bytes, int largestSide = Image::maxSide);

bool writePng(const Image& image, const char* path);

}  // namespace engine
