/*
 * Draws text as coats laid back to front: shadow, glow, outline, then the letters. Each coat walks
 * the same laid-out letters and asks the shared atlas for glyphs of its own spread. The layout is
 * made on first use, kept until the text changes, and needs the font that init loads.
 */
#include "engine/text/Label.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Utf8.h"
#include "engine/render/Canvas.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

namespace {

// A glow is a few faint coats, each wider than the last.
constexpr int glowCoats = 3;
constexpr float glowCoatEms = 0.04f;
constexpr std::uint8_t glowCoatAlpha = 70;

// The middle of a capital, in ems above the baseline.
constexpr float letterMiddle = 0.35f;

int in64ths(float pixels) {
    return static_cast<int>(std::lround(pixels * 64));
}

}  // namespace

bool Label::init(std::string_view text, const TextStyle& style, const TextBox& box) {
    text_ = text;
    style_ = style;
    box_ = box;
    font_ = shared<Fonts>().load(style.font);
    setAnchor({0.5, 0.5});
    setColor(style.color);
    setOpacity(style.color.a);
    return font_ != nullptr;
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layout_.reset();
}

void Label::styleLetters(std::size_t first, std::size_t count, const LetterStyle& style) {
    // The list only grows, so styles beyond this run survive. A run of 2 from 5 on an empty list
    // makes 7 entries, of which 0 to 4 are plain.
    letterStyles_.resize(std::max(letterStyles_.size(), first + count));
    std::fill_n(letterStyles_.begin() + static_cast<std::ptrdiff_t>(first), count, style);
}

const TextLayout& Label::layout() const {
    if (!layout_) layout_ = layOutText(decodeUtf8(text_), *font_, style_, box_);
    return *layout_;
}

void Label::draw(Canvas& canvas) {
    if (opacity() == 0) return;
    // The text area covers only advances and line heights, so one font size is added on each side
    // for outline, shadow and glow before the label is skipped as out of view.
    const float reach = layout().fontSize;
    const Rect& area = layout().textArea;
    if (!canvas.shows({area.x - reach, area.y - reach, area.width + 2 * reach, area.height + 2 * reach}))
        return;

    const float outline = style_.outline.width;
    drawCoat(canvas, {style_.shadow.color, outline, style_.shadow.offset});
    for (int i = glowCoats; i > 0; --i) {
        // The widest coat goes first and the narrower ones build up over it. At font size 20 the
        // spreads beyond the outline are 2.4, 1.6 and 0.8.
        const float spread = outline + static_cast<float>(i) * glowCoatEms * layout().fontSize;
        drawCoat(canvas, {style_.glow * colors::white.withAlpha(glowCoatAlpha), spread});
    }
    drawCoat(canvas, {style_.outline.color, outline});
    drawCoat(canvas, {});
}

void Label::drawCoat(Canvas& canvas, const Coat& coat) const {
    if (coat.color && coat.color->a == 0) return;
    const float fontSize = layout().fontSize;
    const float pixelsPerUnit = canvas.pixelsPerUnit();
    const GlyphLook look{in64ths(fontSize * pixelsPerUnit), in64ths(coat.spread * pixelsPerUnit), style_.bold,
                         style_.italic};
    const Color fade = colors::white.withAlpha(tint().a);
    auto& atlas = shared<GlyphAtlas>();
    // This has to come before the first glyph is fetched, since a change of scale empties the
    // atlas.
    atlas.useScale(pixelsPerUnit);

    const auto& letters = layout().letters;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const TextLayout::Letter& letter = letters[i];
        // Blanks are passed over but still counted, because letterStyles_ is indexed by character
        // of the text.
        if (letter.character <= U' ') continue;
        const GlyphAtlas::Glyph& glyph = atlas.glyph(*letter.font, letter.character, look);
        if (!glyph.page) continue;

        const LetterStyle own = i < letterStyles_.size() ? letterStyles_[i] : LetterStyle{};
        const Point pen = letter.pen + coat.offset;
        Transform place = Transform::translation({pen.x, canvas.snapHeight(pen.y)});
        if (own.scale != 1 || own.rotation != 0) {
            const Point middle{letter.advance / 2, letterMiddle * fontSize};
            // Read from the right: the letter's middle moves to the origin, is scaled and turned
            // there, then moves back.
            place = place * Transform::translation(middle) * Transform::rotation(own.rotation) *
                    Transform::scaling(own.scale, own.scale) * Transform::translation(Point() - middle);
        }
        // Glyph rectangles are in pixels, so they are scaled down to the label's own units.
        canvas.within(place * Transform::scaling(1 / pixelsPerUnit, 1 / pixelsPerUnit))
            .picture({glyph.page}, glyph.place, glyph.pixels,
                     coat.color.value_or(own.color.value_or(color())) * fade);
    }
}

}  // namespace engine
