/*
 * Carries a picture from memory to the GPU. init() measures the pixels and keeps them, and the
 * first bind() sends them to GL. With a reload function the pixels are dropped after each upload
 * and fetched again whenever bind() finds no GL name; without one they stay, so that paste() can
 * change them.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

namespace {

// A picture whose rows are all alike needs only one of them, and the same goes for its columns.
Image withoutRepeats(Image image) {
    const auto& pixels = image.pixels;
    // Compares the picture with itself shifted by one row: if each row equals the one before, all
    // are alike. There must be at least one row.
    const bool rowsAlike = std::equal(pixels.begin() + image.width, pixels.end(), pixels.begin());
    bool columnsAlike = true;
    for (int y = 0; y < image.height && columnsAlike; ++y) {
        columnsAlike = std::equal(&image.at(0, y) + 1, &image.at(0, y) + image.width, &image.at(0, y));
    }
    if (!rowsAlike && !columnsAlike) return image;

    // A vertical gradient of 640 by 960 shrinks to 1 by 960, while size_ still tells the full
    // size.
    Image strip(columnsAlike ? 1 : image.width, rowsAlike ? 1 : image.height);
    for (int y = 0; y < strip.height; ++y) std::copy_n(&image.at(0, y), strip.width, &strip.at(0, y));
    return strip;
}

}  // namespace

bool Texture::init(Image image, std::string file, Reload reload) {
    image_ = std::move(image);
    size_ = {image_.width, image_.height};
    file_ = std::move(file);
    reload_ = std::move(reload);
    if (image_.pixels.empty()) return false;
    survey();
    // The survey has to come first, as its box is in pixels of the full picture. Without a reload
    // function nothing is shrunk, because paste() writes into image_ by position.
    if (reload_) image_ = withoutRepeats(std::move(image_));
    bytes_ = image_.pixels.size() * sizeof(Color);
    return true;
}

// What is learnt here saves blending, sampling or whole margins each time the picture is drawn.
void Texture::survey() {
    const auto& pixels = image_.pixels;
    opaque_ = std::all_of(pixels.begin(), pixels.end(), [](Color pixel) { return pixel.a == 255; });
    if (std::all_of(pixels.begin(), pixels.end(), [&](Color pixel) { return pixel == pixels.front(); })) {
        flatColor_ = pixels.front();
    }

    int left = image_.width;
    int right = 0;
    int first = image_.height;
    int last = 0;
    for (int y = 0; y < image_.height; ++y) {
        int begin = 0;
        int end = image_.width;
        while (begin < end && image_.at(begin, y).a == 0) ++begin;
        while (begin < end && image_.at(end - 1, y).a == 0) --end;
        if (begin == end) continue;
        // If the only ink is in columns 3 to 5, begin is 3 and end is 6, and the box starts at 2
        // and is 6 - 3 + 2 = 5 wide.
        left = std::min(left, begin);
        right = std::max(right, end);
        first = std::min(first, y);
        last = y + 1;
    }
    // One clear pixel stays all round, for the filter to fade into.
    inked_ = Rect(left - 1, first - 1, right - left + 2, last - first + 2).overlap(Rect({}, size_));
}

void Texture::paste(const Image& patch, int x, int y) {
    for (int row = 0; row < patch.height; ++row) {
        std::copy_n(&patch.at(0, row), patch.width, &image_.at(x, y + row));
    }
    // The patch may hold anything, so the survey's results give way to cautious ones.
    inked_ = Rect({}, size_);
    opaque_ = false;
    flatColor_.reset();
    if (texture_.name() == 0) return;
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    patch.pixels.data());
}

void Texture::bind() {
    if (texture_.name() == 0) upload();
    glBindTexture(GL_TEXTURE_2D, texture_.name());
}

void Texture::upload() {
    // A failed reload yields a single pixel, so that there is something to upload.
    if (image_.pixels.empty()) image_ = withoutRepeats(reload_().value_or(Image(1, 1)));

    GLuint name = 0;
    glGenTextures(1, &name);
    texture_.reset(name, [](GLuint old) { glDeleteTextures(1, &old); });
    glBindTexture(GL_TEXTURE_2D, name);
    // GL's default filter needs mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image_.width, image_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image_.pixels.data());

    if (reload_) image_ = {};
}

}  // namespace engine
