/*
 * Encodes a square picture as a progressive JPEG in memory and splices further scans into a
 * finished one. The two chain: the string from the first is what the second expects, as it relies
 * on the file ending in its end marker.
 */
#include "support/Jpeg.h"

#include <memory>
#include <vector>

// The library's header needs FILE declared first.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

using namespace std::string_view_literals;

std::string progressiveJpeg(int side, unsigned restartInterval) {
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
    // The defaults depend on the colour space set above and reset the restart interval, which is
    // why that is set after them.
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
    // The library allocated this buffer with malloc and leaves it to the caller. It is freed once
    // the returned string has copied it.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(buffer, std::free);
    return {reinterpret_cast<const char*>(buffer), size};
}

std::string withScans(std::string jpeg, int count, std::string_view before) {
    std::string scans;
    // The sv suffix keeps the zero bytes, at the first of which a plain literal would end.
    for (int i = 0; i < count; ++i) scans.append(before).append("\xff\xda\0\x08\x01\x01\0\x01\x3f\0"sv);
    // The last two bytes are the end marker, so the scans go before it.
    return jpeg.insert(jpeg.size() - 2, scans);
}
