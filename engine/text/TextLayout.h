// Breaks a text into lines and places its letters.
//
// Lines break between words. A word wider than the box is split between letters, but never within a
// number.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/TextStyle.h"

namespace engine {

struct TextLayout {
    struct Letter {
        char32_t character;
        const Font* font;
        // On the baseline, from the lower-left corner of the box.
        Point pen;
        float advance;
    };

    // One for each character of the text, blanks and line breaks included.
    std::vector<Letter> letters;
    float fontSize = 0;
    int lineCount = 0;
    Size boxSize;
    // Where the lines lie in the box; they may reach beyond it.
    Rect textArea;
    bool splitsAWord = false;

    bool fits() const;
};

TextLayout layOutText(std::u32string_view text, const Font& font, const TextStyle& style, const TextBox& box);

}  // namespace engine
