// The game's fonts, and the looks of text that appear on more than one screen. Vary one with
// withSize() and withColor().
#pragma once

#include "Classes/Prelude.h"

namespace gorvel::fonts {

inline constexpr std::string_view riffic = "fonts/RifficFree-Bold.ttf";
inline constexpr std::string_view rocko = "fonts/RockoFLF-Bold.ttf";
inline constexpr std::string_view archivo = "fonts/ArchivoBlack-Regular.ttf";
inline constexpr std::string_view arial = "fonts/arial.ttf";
inline constexpr std::string_view grobold = "fonts/GROBOLD.ttf";
inline constexpr std::string_view impact = "fonts/impact.ttf";

}  // namespace gorvel::fonts

namespace gorvel::styles {

// What pop-ups and lesson pages say.
inline constexpr TextStyle message{.font = fonts::riffic, .size = 30, .outline = {{198, 56, 1, 220}, 2}};
// Titles on wooden boards.
inline constexpr TextStyle heading{.font = fonts::riffic, .size = 30, .outline = {{153, 23, 0}, 3}};
inline constexpr TextStyle shadowedHeading{
    .font = fonts::riffic, .size = 30, .outline = heading.outline, .shadow = {colors::black}};
// Coconut counters and prices.
inline constexpr TextStyle counter{
    .font = fonts::arial, .size = 17, .color = {237, 252, 15}, .outline = {{166, 49, 0}, 2}};
// Amounts of rewards and energy.
inline constexpr TextStyle amount{
    .font = fonts::arial, .size = 25, .color = {255, 215, 105}, .outline = {{155, 0, 0}, 2}, .bold = true};
inline constexpr TextStyle levelNumber{.font = fonts::rocko, .size = 28, .color = {0, 116, 252}};

}  // namespace gorvel::styles
