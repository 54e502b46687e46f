#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <span>

namespace engine {

namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Header {
    SDL_Surface* (*decode)(SDL_RWops*);
    std::uint32_t width;
    std::uint32_t height;
};

// Bytes beyond the end count as zero.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        value = value << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0U);
    }
    return value;
}

// Each scan costs the decoder a pass over the whole picture, even one that holds no data at all, so a
// picture with more scans than any real encoder writes is refused. Encoders write about a dozen.
constexpr int mostScans = 100;

// Where the next marker begins, from `at` on, or the end. The decoder skips what lies between, as it
// skips restarts: a byte 0xff followed by zero is data, and a marker may be preceded by more of them.
std::size_t nextMarker(std::string_view bytes, std::size_t at) {
    while ((at = bytes.find('\xff', at)) != std::string_view::npos) {
        std::size_t code = at + 1;
        while (bigEndian(bytes, code, 1) == 0xff) ++code;
        if (code >= bytes.size()) break;
        const std::uint32_t marker = bigEndian(bytes, code, 1);
        const bool isRestart = marker >= 0xd0 && marker <= 0xd7;
        if (marker != 0 && !isRestart) return code - 1;
        at = code + 1;
    }
    return bytes.size();
}

// The scans from the frame's marker at `at` to the end of the picture, as the decoder finds them, and
// not many past the limit. Every marker has a length but a second start and those below the frames',
// which the decoder skips or refuses; the count takes them for marks of two bytes, so that nothing
// it refuses can hide a scan.
int scanCount(std::string_view bytes, std::size_t at) {
    int scans = 0;
    for (at = nextMarker(bytes, at); at < bytes.size() && scans <= mostScans; at = nextMarker(bytes, at)) {
        const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
        if (marker == 0xd9) break;
        at += 2;
        if (marker >= 0xc0 && marker != 0xd8) at += std::max(bigEndian(bytes, at, 2), 2U);
        if (marker == 0xda) ++scans;
    }
    return scans;
}

std::optional<Header> jpegHeader(std::string_view bytes) {
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xff; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
        if (startsFrame) {
            if (scanCount(bytes, at) > mostScans) return std::nullopt;
            return Header{IMG_LoadJPG_RW, bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        }
        // Only tables and application data have a length and may come before the frame.
        const bool skippable =
            marker == 0xc4 || marker == 0xdb || marker == 0xdd || (marker >= 0xe0 && marker < 0xff);
        if (!skippable) break;
    }
    return std::nullopt;
}

// The decoder is not told when the bytes run out, and would read a file that is cut short for ever.
std::optional<Header> pngHeader(std::string_view bytes) {
    constexpr std::size_t chunkFrame = 12;
    for (std::size_t at = 8; at + chunkFrame <= bytes.size(); at += chunkFrame + bigEndian(bytes, at, 4)) {
        if (bytes.substr(at, 8) == "\0\0\0\0IEND"sv) {
            return Header{IMG_LoadPNG_RW, bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
        }
    }
    return std::nullopt;
}

// The decoders allocate whatever a header asks for, so it is read here first.
std::optional<Header> readHeader(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv)) return pngHeader(bytes);
    if (bytes.starts_with("\xff\xd8")) return jpegHeader(bytes);
    return std::nullopt;
}

// From RGB or RGBA bytes. SDL's own conversion would take longer than the decoding.
Image copyOf(const SDL_Surface& surface) {
    Image image(surface.w, surface.h);
    const int bytesPerPixel = surface.format->BytesPerPixel;
    for (int y = 0; y < image.height; ++y) {
        const auto* in = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (Color& pixel : std::span(&image.at(0, y), image.width)) {
            pixel = {in[0], in[1], in[2]};
            if (bytesPerPixel == 4 && in[3] != 255) pixel = pixel.withAlpha(in[3]).premultiplied();
            in += bytesPerPixel;
        }
    }
    return image;
}

}  // namespace

std::optional<Image> decodeImage(std::string_view bytes, int largestSide) {
    const auto largest = static_cast<std::uint32_t>(std::clamp(largestSide, 0, Image::maxSide));
    const auto header = readHeader(bytes);
    if (!header || header->width > largest || header->height > largest) return std::nullopt;

    static std::once_flag loadersReady;
    std::call_once(loadersReady, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(header->decode(source), SDL_FreeSurface);
    SDL_RWclose(source);
    if (!decoded || decoded->w <= 0 || decoded->h <= 0) return std::nullopt;

    const Uint32 format = decoded->format->format;
    const bool isPlain = format == SDL_PIXELFORMAT_RGBA32 || format == SDL_PIXELFORMAT_RGB24;
    if (isPlain && !SDL_HasColorKey(decoded.get())) return copyOf(*decoded);
    const Surface converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                            SDL_FreeSurface);
    return converted ? std::optional(copyOf(*converted)) : std::nullopt;
}

bool writePng(const Image& image, const char* path) {
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return IMG_SavePNG(surface.get(), path) == 0;
}

}  // namespace engine
