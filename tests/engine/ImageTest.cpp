#include <gmock/gmock.h>

#include <memory>

// The library's header needs FILE declared first.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include "engine/render/Image.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

// A real progressive JPEG of a pattern whose data holds every byte value, so stuffed zeros too.
std::string progressiveJpeg(int side, unsigned restartInterval = 0) {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = encoder.image_height = side;
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    jpeg_set_defaults(&encoder);
    jpeg_simple_progression(&encoder);
    encoder.restart_interval = restartInterval;
    jpeg_start_compress(&encoder, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(side) * 3);
    while (encoder.next_scanline < encoder.image_height) {
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = static_cast<JSAMPLE>(i * i + encoder.next_scanline * 31);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&encoder, rows, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(buffer, std::free);
    return {reinterpret_cast<const char*>(buffer), size};
}

// Scans of the first component over every band but the first, with no data, each after `before` and
// ahead of the picture's end.
std::string withScans(std::string jpeg, int count, std::string_view before = "") {
    std::string scans;
    for (int i = 0; i < count; ++i) scans.append(before).append("\xff\xda\0\x08\x01\x01\0\x01\x3f\0"sv);
    return jpeg.insert(jpeg.size() - 2, scans);
}

TEST(Image, AJpegWithFarMoreScansThanAnEncoderWritesIsRefused) {
    const std::string jpeg = progressiveJpeg(64);
    const std::string restarting = progressiveJpeg(64, 1);
    ASSERT_TRUE(decodeImage(jpeg));
    ASSERT_NE(restarting.find("\xff\xd1"sv), std::string::npos);
    const struct {
        std::string bytes;
        bool shown;
    } cases[] = {
        {withScans(jpeg, 20), true},
        {withScans(jpeg, 100'000), false},
        {withScans(restarting, 20), true},
        {withScans(restarting, 150), false},
        // The decoder finds these markers as well.
        {withScans(jpeg, 150, "\xff\xff"), false},
        {withScans(jpeg, 150, "\x12\xff\x00"), false},
        {withScans(jpeg, 150, "\xff\x01\xff\xd3"), false},
        // It stops at the end, or where the bytes do.
        {jpeg + withScans("\xff\xd9", 150), true},
        {withScans(jpeg, 150).substr(0, jpeg.size() - 2 + 500), true},
    };
    for (const auto& [bytes, shown] : cases) EXPECT_EQ(decodeImage(bytes).has_value(), shown) << bytes.size();
}

}  // namespace
}  // namespace engine
