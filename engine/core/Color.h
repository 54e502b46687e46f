/*
 * Holds a colour as four bytes and multiplies channels through one rounding helper, so that a
 * factor of 255 leaves a channel as it was.
 */
#pragma once

#include <cstdint>

namespace engine {

// A colour with straight alpha, unless a name says that it is premultiplied.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Color, Color) = default;

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr Color premultiplied() const { return {scale(r, a), scale(g, a), scale(b, a), a}; }
    friend constexpr Color operator*(Color x, Color y) {
        return {scale(x.r, y.r), scale(x.g, y.g), scale(x.b, y.b), scale(x.a, y.a)};
    }

private:
    // Adding 127 rounds to the nearest: 3 by 128 gives 511 / 255 = 2, where plain division gives
    // 1. The result never exceeds 255.
    static constexpr std::uint8_t scale(int value, int by) {
        return static_cast<std::uint8_t>((value * by + 127) / 255);
    }
};

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color red{255, 0, 0};
inline constexpr Color yellow{255, 255, 0};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace engine
