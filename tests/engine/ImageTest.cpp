/*
 * Feeds decodeImage with pictures made in memory and compares what comes back, where a refused
 * picture is an empty optional. The JPEG cases add scans until decoding is refused. The PNG cases
 * are put together by hand: chunk frames each part, png deflates the rows and joins the parts, and
 * the test lists the exact pixels expected.
 */
#include <gmock/gmock.h>

#include <zlib.h>

#include "engine/render/Image.h"
#include "support/Jpeg.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

TEST(Image, AJpegWithFarMoreScansThanAnEncoderWritesIsRefused) {
    const std::string jpeg = progressiveJpeg(64);
    const std::string restarting = progressiveJpeg(64, 1);
    ASSERT_TRUE(decodeImage(jpeg));
    // FF D1 is a restart marker. Finding it proves that the second sample has such markers,
    // without which the restarting cases below would repeat the plain ones.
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

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(std::string_view type, std::string_view data) {
    const std::string typed = std::string(type).append(data);
    // A PNG checksum covers the type and the data but not the length, so these two are joined
    // first.
    const auto check = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size());
    return bigEndian(data.size()) + typed + bigEndian(check);
}

// Two pixels across and one down, in the given format. Its filtered rows are deflated in a stream
// that ends, or that goes on into a surplus and stops short.
std::string png(char depth, char colorType, std::string_view filtered, std::string_view tables = "",
                char interlace = 0, std::string_view surplus = "") {
    const std::string rows = std::string(filtered).append(surplus);
    std::string deflated(rows.size() + 64, '\0');
    z_stream stream{};
    deflateInit(&stream, Z_DEFAULT_COMPRESSION);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(rows.data()));
    stream.avail_in = rows.size();
    stream.next_out = reinterpret_cast<Bytef*>(deflated.data());
    stream.avail_out = deflated.size();
    // Z_FINISH closes the stream with its checksum. Z_SYNC_FLUSH puts out all the input but leaves
    // the stream open, so a decoder that reads on past the rows finds no end.
    deflate(&stream, surplus.empty() ? Z_FINISH : Z_SYNC_FLUSH);
    deflated.resize(stream.total_out);
    deflateEnd(&stream);
    // The sum starts with a string, so the single chars are appended as raw bytes: 4 + 4 + 1 + 1 +
    // 2 + 1 makes the 13 that IHDR needs.
    const std::string header =
        bigEndian(2) + bigEndian(1) + depth + colorType + std::string(2, '\0') + interlace;
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + std::string(tables) + chunk("IDAT", deflated) +
           chunk("IEND", "");
}

TEST(Image, APngOfAnyKindIsReadToItsLastRowAndNoFurther) {
    constexpr Color clear = colors::clear;
    const std::string palette = chunk("PLTE", "\xff\0\0\0\0\xff"sv);
    // Each row starts with its filter byte, here 0. Colours are expected premultiplied: red 255 at
    // alpha 128 becomes {128, 0, 0, 128}. In the 2-bit case 0x10 is 00 01 00 00, which picks
    // palette entries 0 and 1. The interlaced line takes two rows, as its pixels fall in different
    // passes.
    const struct {
        std::string bytes;
        std::vector<Color> pixels;
    } cases[] = {
        {png(8, 6, "\0\xff\0\0\x80\0\0\xff\xff"sv), {{128, 0, 0, 128}, {0, 0, 255}}},
        {png(16, 2, "\0\xff\x01\0\0\0\0\0\0\x80\xff\0\0"sv), {{255, 0, 0}, {0, 128, 0}}},
        {png(8, 0, "\0\x05\x09"sv, chunk("tRNS", "\0\x05"sv)), {clear, {9, 9, 9}}},
        {png(2, 3, "\0\x10"sv, palette + chunk("tRNS", "\xff\x80"sv)), {{255, 0, 0}, {0, 0, 128, 128}}},
        {png(1, 0, "\0\0\0\x80"sv, "", 1), {{0, 0, 0}, {255, 255, 255}}},
        // What the stream holds past the last row is not inflated: it may be a thousand times the file.
        {png(8, 0, "\0\x05\x09"sv, "", 0, std::string(1000, '\0')), {{5, 5, 5}, {9, 9, 9}}},
        // Rows missing.
        {png(8, 0, "\0\x05"sv), {}},
        {png(1, 0, "\0\0"sv, "", 1), {}},
    };
    for (const auto& [bytes, pixels] : cases) {
        const auto image = decodeImage(bytes);
        EXPECT_EQ(image ? image->pixels : std::vector<Color>(), pixels) << testing::PrintToString(bytes);
    }
}

}  // namespace
}  // namespace engine
