// A friend's or a leader's picture, as it comes from the pictures server and as it is read back from the
// folder where it is kept: decoded with the limit on its sides that those pictures have.
#include "Harness.h"
#include "engine/render/Image.h"

namespace {

// As SpriteFromUrl has it.
constexpr int largestSide = 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto image = engine::decodeImage(bytesOf(data, size), largestSide);
    if (!image) return 0;
    require(image->width > 0 && image->height > 0, "a picture has pixels");
    require(image->width <= largestSide && image->height <= largestSide, "no side beyond the limit");
    require(image->pixels.size() == static_cast<std::size_t>(image->width) * image->height,
            "one colour for each pixel");
    for (const engine::Color& pixel : image->pixels) {
        require(pixel.r <= pixel.a && pixel.g <= pixel.a && pixel.b <= pixel.a, "premultiplied alpha");
    }
    return 0;
}
