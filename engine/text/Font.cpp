/*
 * Measures and draws single characters with FreeType. Metrics are in ems, from unscaled font
 * units, so they hold at any size, while render() sets the size on the shared face for each glyph.
 * Fonts owns the library, loads each file once and picks the fallback font for characters that the
 * preferred one lacks.
 */
#include "engine/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Leans by about 12 degrees, in 16.16 fixed point.
constexpr FT_Matrix italicShear{0x10000, 0x3600, 0, 0x10000};

// Replaces the glyph with its outer border, moved outwards by the spread, in 1/64 pixel: 128 adds
// two pixels on each side. Without a stroker the glyph stays as it was.
void grow(FT_Glyph& glyph, int spread) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, spread, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

Font::Bitmap copyOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    Font::Bitmap bitmap{Image(static_cast<int>(source.width), static_cast<int>(source.rows)), glyph.left,
                        glyph.top};
    for (int y = 0; y < bitmap.image.height; ++y) {
        for (int x = 0; x < bitmap.image.width; ++x) {
            // Rows are pitch bytes apart, which can be more than the width.
            const std::uint8_t cover = source.buffer[y * source.pitch + x];
            bitmap.image.at(x, y) = {cover, cover, cover, cover};
        }
    }
    return bitmap;
}

}  // namespace

std::unique_ptr<Font> Font::open(FT_Library library, std::string bytes) {
    std::unique_ptr<Font> font(new Font());
    // FreeType reads from these bytes for as long as the face is open, so the font keeps them.
    // They move in before their address is taken, since moving a short string changes it.
    font->bytes_ = std::move(bytes);
    const auto* data = reinterpret_cast<const FT_Byte*>(font->bytes_.data());
    if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(font->bytes_.size()), 0, &font->face_) != 0 ||
        !FT_IS_SCALABLE(font->face_) || font->face_->units_per_EM == 0) {
        // The destructor closes the face if it was opened but is of no use.
        return nullptr;
    }
    return font;
}

Font::~Font() {
    if (face_) FT_Done_Face(face_);
}

float Font::inEms(long units) const {
    return static_cast<float>(units) / static_cast<float>(face_->units_per_EM);
}

float Font::ascent() const {
    return inEms(face_->ascender);
}

float Font::lineHeight() const {
    // The descender is negative below the baseline, so subtracting adds it: 1900 - (-500) = 2400
    // units.
    return inEms(face_->ascender - face_->descender);
}

bool Font::has(char32_t character) const {
    return FT_Get_Char_Index(face_, character) != 0;
}

float Font::advance(char32_t character) const {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        FT_Get_Advance(face_, FT_Get_Char_Index(face_, character), FT_LOAD_NO_SCALE, &units);
        entry->second = inEms(units);
    }
    return entry->second;
}

float Font::kerning(char32_t left, char32_t right) const {
    FT_Vector units{};
    FT_Get_Kerning(face_, FT_Get_Char_Index(face_, left), FT_Get_Char_Index(face_, right),
                   FT_KERNING_UNSCALED, &units);
    return inEms(units.x);
}

Font::Bitmap Font::render(char32_t character, const GlyphLook& look) const {
    // At 72 dpi a point is a pixel, so the size is in 1/64 pixel: 1280 means 20 pixels.
    if (FT_Set_Char_Size(face_, 0, look.size, 72, 72) != 0 ||
        FT_Load_Char(face_, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    // Bold and italic change the outline in the face's own slot, so they must come before
    // FT_Get_Glyph copies it.
    FT_Outline& outline = face_->glyph->outline;
    if (look.bold)
        FT_Outline_Embolden(&outline, static_cast<FT_Pos>(static_cast<float>(look.size) * boldness));
    if (look.italic) FT_Outline_Transform(&outline, &italicShear);

    FT_Glyph glyph = nullptr;
    // A space has no points and gives an empty bitmap.
    if (outline.n_points == 0 || FT_Get_Glyph(face_->glyph, &glyph) != 0) return {};
    if (look.spread > 0) grow(glyph, look.spread);
    Bitmap bitmap;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        bitmap = copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    // Success above has already freed the outline and put the bitmap glyph in its place, so this
    // frees whichever is left.
    FT_Done_Glyph(glyph);
    return bitmap;
}

Fonts::Fonts() {
    FT_Init_FreeType(&library_);
}

Fonts::~Fonts() {
    // The faces must close before the library that they belong to.
    fonts_.clear();
    FT_Done_FreeType(library_);
}

const Font* Fonts::load(std::string_view file) {
    if (const auto found = fonts_.find(file); found != fonts_.end()) return found->second.get();
    const std::string name(file);
    // The entry exists before the file is read, so a failure stays as null and is not tried again.
    auto& font = fonts_[name];
    if (auto bytes = files().read(name)) {
        font = Font::open(library_, std::move(*bytes));
        if (!font) logError("Not a usable font: {}", name);
    }
    return font.get();
}

const Font& Fonts::fontFor(char32_t character, const Font& preferred) {
    if (fallbackFile_.empty() || character < U' ' || preferred.has(character)) return preferred;
    const Font* fallback = load(fallbackFile_);
    return fallback && fallback->has(character) ? *fallback : preferred;
}

}  // namespace engine
