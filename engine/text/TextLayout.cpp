/*
 * Turns a text into placed letters in two passes. The first measures the letters, cuts them into
 * lines and finds the extent of the whole; the second shifts each line to its alignment, which
 * needs that extent. Lines are spans into the layout's own letters, so that vector must not grow
 * while they are in use. When shrinking is asked for, the whole process is repeated at smaller
 * sizes.
 */
#include "engine/text/TextLayout.h"

#include <span>

#include "engine/core/Engine.h"

namespace engine {

namespace {

using Letter = TextLayout::Letter;

constexpr float smallestFontSize = 6;
constexpr float shrinkFactor = 0.95f;

bool isBlank(char32_t character) {
    return character <= U' ';
}

bool isDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

std::vector<Letter> measure(std::u32string_view text, const Font& font, float size, bool bold) {
    auto& fonts = shared<Fonts>();
    std::vector<Letter> letters;
    letters.reserve(text.size());
    for (const char32_t character : text) {
        const Font& own = fonts.fontFor(character, font);
        if (!letters.empty() && letters.back().font == &own) {
            // Kerning is added to the advance of the letter before, so pens need only a running
            // sum. It is left out between letters of different fonts.
            letters.back().advance += own.kerning(letters.back().character, character) * size;
        }
        // Control characters, line breaks among them, take no width but keep their entry, so that
        // indices match the text.
        const float ems = character < U' ' ? 0 : own.advance(character) + (bold ? Font::boldness : 0);
        letters.push_back({character, &own, {}, ems * size});
    }
    return letters;
}

// How many of the letters go on the first line, with the blanks or the line break that end it.
std::size_t lineLength(std::span<const Letter> letters, float maxWidth, bool& splitsAWord) {
    std::size_t wordStart = 0;
    std::size_t lastSplit = 0;
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        // The break belongs to the line it ends, so a text that ends in one gets no empty line
        // after it.
        if (character == U'\n') return i + 1;
        width += letters[i].advance;
        // Blanks never cause a break and may hang over the edge. The first letter is always
        // accepted, so the result is at least 1 and the caller's loop ends.
        if (i == 0 || isBlank(character)) continue;

        const char32_t before = letters[i - 1].character;
        if (isBlank(before)) wordStart = i;
        // With letters 10 wide and a limit of 25, "a123" overflows at the 2, and the last split is
        // before the 1. A number with no split before it runs past the limit until one turns up.
        if (!isDigit(before) || !isDigit(character)) lastSplit = i;
        if (maxWidth <= 0 || width <= maxWidth) continue;
        // With letters 10 wide and a limit of 35, "ab cd" overflows at the c, and the line is "ab"
        // with its blank, 3 letters.
        if (wordStart > 0) return wordStart;
        if (lastSplit > 0) {
            splitsAWord = true;
            return lastSplit;
        }
    }
    return letters.size();
}

// Sets the pens from the left edge, and returns the width without trailing blanks.
float placeAlong(std::span<Letter> line) {
    float x = 0;
    float width = 0;
    for (Letter& letter : line) {
        letter.pen.x = x;
        x += letter.advance;
        if (!isBlank(letter.character)) width = x;
    }
    return width;
}

// Both alignments count from the start: 0 is left or top, 2 is right or bottom.
template <class Align>
float indent(Align align, float room) {
    // The room is negative when the text is larger than the box: centred text that is 10 too wide
    // starts at -5.
    return room * static_cast<float>(align) / 2;
}

TextLayout layOutAtSize(std::u32string_view text, const Font& font, float size, bool bold,
                        const TextBox& box) {
    TextLayout layout{.letters = measure(text, font, size, bold), .fontSize = size};

    std::vector<std::pair<std::span<Letter>, float>> lines;
    Size extent;
    for (std::span<Letter> rest = layout.letters; !rest.empty();) {
        const std::span<Letter> line = rest.first(lineLength(rest, box.size.width, layout.splitsAWord));
        extent.width = std::max(extent.width, lines.emplace_back(line, placeAlong(line)).second);
        extent.height += font.lineHeight() * size;
        rest = rest.subspan(line.size());
    }
    layout.lineCount = static_cast<int>(lines.size());

    const Size boxSize{box.size.width > 0 ? box.size.width : extent.width,
                       box.size.height > 0 ? box.size.height : extent.height};
    // Heights count upwards. A centred text 40 high in a box of 100 has its top at 100 - 30 = 70
    // and its lower edge at 30.
    const float top = boxSize.height - indent(box.vertical, boxSize.height - extent.height);
    layout.boxSize = boxSize;
    layout.textArea = {Point(indent(box.horizontal, boxSize.width - extent.width), top - extent.height),
                       extent};

    float baseline = top - font.ascent() * size;
    for (const auto& [line, width] : lines) {
        for (Letter& letter : line) {
            letter.pen = {letter.pen.x + indent(box.horizontal, boxSize.width - width), baseline};
        }
        baseline -= font.lineHeight() * size;
    }
    return layout;
}

}  // namespace

bool TextLayout::fits() const {
    // A side that the box leaves at zero has taken the text's own extent, so it always fits.
    return !splitsAWord && textArea.width <= boxSize.width && textArea.height <= boxSize.height;
}

TextLayout layOutText(std::u32string_view text, const Font& font, const TextStyle& style,
                      const TextBox& box) {
    TextLayout layout = layOutAtSize(text, font, style.size, style.bold, box);
    // Each step starts afresh, since a smaller size can break lines elsewhere. The last step may
    // end just under the limit: 6.1 becomes about 5.8.
    while (box.shrinkToFit && !layout.fits() && layout.fontSize > smallestFontSize) {
        layout = layOutAtSize(text, font, layout.fontSize * shrinkFactor, style.bold, box);
    }
    return layout;
}

}  // namespace engine
