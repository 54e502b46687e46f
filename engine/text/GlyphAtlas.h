// Keeps the glyphs that have been drawn, packed on shared pages. The engine has one: shared<GlyphAtlas>().
#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {

class GlyphAtlas {
public:
    struct Glyph {
        // Null for a glyph with no ink.
        Texture* page = nullptr;
        Rect pixels;
        // Where those pixels go, counted from the pen on the baseline.
        Rect place;
    };

    const Glyph& glyph(const Font& font, char32_t character, const GlyphLook& look);

    // Glyphs are drawn for one scale of the window; at another, all are forgotten.
    void useScale(float pixelsPerUnit);

private:
    Glyph pack(const Font::Bitmap& bitmap);

    std::map<std::tuple<const Font*, char32_t, GlyphLook>, Glyph> glyphs_;
    std::vector<Ref<Texture>> pages_;
    float pixelsPerUnit_ = 0;
    // Glyphs fill a page row by row.
    int nextX_ = 0;
    int rowTop_ = 0;
    int rowHeight_ = 0;
};

}  // namespace engine
