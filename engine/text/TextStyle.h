#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

// Made to be written out as a named constant:
//
//     constexpr TextStyle caption{.font = "fonts/a.ttf", .size = 18, .outline = {colors::black, 2}};
struct TextStyle {
    struct Outline {
        Color color = colors::clear;
        float width = 0;
    };
    struct Shadow {
        Color color = colors::clear;
        Point offset{2, -2};
    };

    // A literal, or something else that outlives the label.
    std::string_view font;
    // The height of an em.
    float size = 20;
    Color color = colors::white;
    Outline outline;
    Shadow shadow;
    Color glow = colors::clear;
    bool bold = false;
    bool italic = false;

    constexpr TextStyle withSize(float newSize) const {
        TextStyle style = *this;
        style.size = newSize;
        return style;
    }
    constexpr TextStyle withColor(Color newColor) const {
        TextStyle style = *this;
        style.color = newColor;
        return style;
    }
};

enum class HAlign { left, centre, right };
enum class VAlign { top, centre, bottom };

struct TextBox {
    // A side of zero is as long as the text needs.
    Size size;
    HAlign horizontal = HAlign::centre;
    VAlign vertical = VAlign::centre;
    // Makes the letters smaller until the text fits, with no word split.
    bool shrinkToFit = false;
};

}  // namespace engine
