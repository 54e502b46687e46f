#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <csetjmp>

#include <algorithm>
#include <memory>
#include <mutex>
#include <span>

namespace engine {

namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<Image> decodeJpeg(std::string_view bytes);
std::optional<Image> decodePng(std::string_view bytes);

struct Header {
    std::optional<Image> (*decode)(std::string_view);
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
            return Header{decodeJpeg, bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        }
        // Only tables and application data have a length and may come before the frame.
        const bool skippable =
            marker == 0xc4 || marker == 0xdb || marker == 0xdd || (marker >= 0xe0 && marker < 0xff);
        if (!skippable) break;
    }
    return std::nullopt;
}

// Only a whole file, whose chunks lead to its end, is decoded.
std::optional<Header> pngHeader(std::string_view bytes) {
    constexpr std::size_t chunkFrame = 12;
    for (std::size_t at = 8; at + chunkFrame <= bytes.size(); at += chunkFrame + bigEndian(bytes, at, 4)) {
        if (bytes.substr(at, 8) == "\0\0\0\0IEND"sv) {
            return Header{decodePng, bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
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

// From rows of RGB or RGBA bytes.
Image copyOf(const std::uint8_t* pixels, int width, int height, std::size_t pitch, int bytesPerPixel) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = pixels + y * pitch;
        for (Color& pixel : std::span(&image.at(0, y), width)) {
            pixel = {in[0], in[1], in[2]};
            if (bytesPerPixel == 4 && in[3] != 255) pixel = pixel.withAlpha(in[3]).premultiplied();
            in += bytesPerPixel;
        }
    }
    return image;
}

// SDL's own conversion would take longer than the decoding.
Image copyOf(const SDL_Surface& surface) {
    return copyOf(static_cast<const std::uint8_t*>(surface.pixels), surface.w, surface.h,
                  static_cast<std::size_t>(surface.pitch), surface.format->BytesPerPixel);
}

std::optional<Image> decodeJpeg(std::string_view bytes) {
    static std::once_flag loaderReady;
    std::call_once(loaderReady, [] { IMG_Init(IMG_INIT_JPG); });
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(IMG_LoadJPG_RW(source), SDL_FreeSurface);
    SDL_RWclose(source);
    if (!decoded || decoded->w <= 0 || decoded->h <= 0) return std::nullopt;

    const Uint32 format = decoded->format->format;
    const bool isPlain = format == SDL_PIXELFORMAT_RGBA32 || format == SDL_PIXELFORMAT_RGB24;
    if (isPlain && !SDL_HasColorKey(decoded.get())) return copyOf(*decoded);
    const Surface converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                            SDL_FreeSurface);
    return converted ? std::optional(copyOf(*converted)) : std::nullopt;
}

// A PNG to rows of RGB or RGBA, by the libpng reader that is given the bytes in pieces, here all at
// once. Read that way, it stops at the last row, where SDL's would inflate whatever the stream holds
// past it: a thousand times the file's size. Compressed text, of which there may be a thousand chunks
// of 8 MB each, goes unread; nothing here uses text.
class PngReader {
public:
    std::optional<Image> read(std::string_view bytes) {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, onError, onWarning);
        if (!png_) return std::nullopt;
        png_infop info = png_create_info_struct(png_);
        // Nothing here has a destructor that the jump back could skip.
        if (info && setjmp(png_jmpbuf(png_)) == 0) {
            static constexpr png_byte compressedText[] = "iTXt\0zTXt";
            png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, compressedText, 2);
            png_set_progressive_read_fn(png_, this, onHeader, onRow, onEnd);
            png_process_data(png_, info, reinterpret_cast<png_bytep>(const_cast<char*>(bytes.data())),
                             bytes.size());
        }
        png_destroy_read_struct(&png_, &info, nullptr);
        if (!ended_ || rowsLeft_ != 0) return std::nullopt;
        return copyOf(pixels_.data(), static_cast<int>(width_), static_cast<int>(height_), pitch(),
                      channels_);
    }

private:
    std::size_t pitch() const { return std::size_t{width_} * channels_; }

    static PngReader& of(png_structp png) { return *static_cast<PngReader*>(png_get_progressive_ptr(png)); }

    static void onHeader(png_structp png, png_infop info) {
        PngReader& reader = of(png);
        reader.width_ = png_get_image_width(png, info);
        reader.height_ = png_get_image_height(png, info);
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        reader.channels_ = png_get_channels(png, info);
        if (png_get_rowbytes(png, info) != reader.pitch()) png_error(png, "unexpected row");
        reader.pixels_.assign(reader.pitch() * reader.height_, 0);
        // Each pass but those without columns gives every row, if only to say that it has nothing new.
        int passes = 1;
        if (png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7) {
            passes = 0;
            for (int pass = 0; pass < 7; ++pass) passes += PNG_PASS_COLS(reader.width_, pass) > 0;
        }
        reader.rowsLeft_ = std::uint64_t{reader.height_} * passes;
    }

    // A stream that ends early ends without some of them.
    static void onRow(png_structp png, png_bytep row, png_uint_32 number, int) {
        PngReader& reader = of(png);
        if (number >= reader.height_ || reader.rowsLeft_ == 0) png_error(png, "unexpected row");
        png_progressive_combine_row(png, &reader.pixels_[number * reader.pitch()], row);
        --reader.rowsLeft_;
    }

    static void onEnd(png_structp png, png_infop) { of(png).ended_ = true; }

    [[noreturn]] static void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void onWarning(png_structp, png_const_charp) {}

    png_structp png_ = nullptr;
    png_uint_32 width_ = 0;
    png_uint_32 height_ = 0;
    int channels_ = 0;            // RGB or RGBA
    std::uint64_t rowsLeft_ = 0;  // Counting those of each pass.
    std::vector<png_byte> pixels_;
    bool ended_ = false;
};

std::optional<Image> decodePng(std::string_view bytes) {
    return PngReader().read(bytes);
}

}  // namespace

std::optional<Image> decodeImage(std::string_view bytes, int largestSide) {
    const auto largest = static_cast<std::uint32_t>(std::clamp(largestSide, 0, Image::maxSide));
    const auto header = readHeader(bytes);
    if (!header || header->width > largest || header->height > largest) return std::nullopt;

    return header->decode(bytes);
}

bool writePng(const Image& image, const char* path) {
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return IMG_SavePNG(surface.get(), path) == 0;
}

}  // namespace engine
