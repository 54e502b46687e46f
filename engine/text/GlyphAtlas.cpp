/*
 * Renders each combination of font, character and look once per window scale and remembers where
 * it lies on a texture page, so that later requests are a map lookup. A new bitmap goes to the
 * right of the last one, or onto a new row or page when there is no room.
 */
#include "engine/text/GlyphAtlas.h"

namespace engine {

namespace {
constexpr int pageSide = 512;
// Clear pixels round each glyph, for the filter to fade into.
constexpr int margin = 1;
}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::glyph(const Font& font, char32_t character, const GlyphLook& look) {
    const auto [entry, isNew] = glyphs_.try_emplace({&font, character, look});
    if (isNew) entry->second = pack(font.render(character, look));
    return entry->second;
}

void GlyphAtlas::useScale(float pixelsPerUnit) {
    if (pixelsPerUnit == pixelsPerUnit_) return;
    pixelsPerUnit_ = pixelsPerUnit;
    glyphs_.clear();
    pages_.clear();
}

GlyphAtlas::Glyph GlyphAtlas::pack(const Font::Bitmap& bitmap) {
    const int width = bitmap.image.width + 2 * margin;
    const int height = bitmap.image.height + 2 * margin;
    if (bitmap.image.pixels.empty() || width > pageSide || height > pageSide) return {};

    if (nextX_ + width > pageSide) {
        rowTop_ += std::exchange(rowHeight_, 0);
        nextX_ = 0;
    }
    // An empty page list, as useScale leaves it, also resets the three counters here.
    if (pages_.empty() || rowTop_ + height > pageSide) {
        pages_.emplace_back(Texture::create(Image(pageSide, pageSide)));
        nextX_ = rowTop_ = rowHeight_ = 0;
    }

    pages_.back()->paste(bitmap.image, nextX_ + margin, rowTop_ + margin);
    // The lower edge of the place: a bitmap with top 10 and 12 rows has height 14 here, which
    // gives 10 + 1 - 14 = -3.
    const Glyph glyph{pages_.back(), Rect(nextX_, rowTop_, width, height),
                      Rect(bitmap.left - margin, bitmap.top + margin - height, width, height)};
    nextX_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return glyph;
}

}  // namespace engine
