// A TrueType face. Its measures are in ems and unhinted, so that text breaks into the same lines in
// a window of any size.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

// How a glyph is drawn. Lengths are in 64ths of a pixel.
struct GlyphLook {
    int size = 0;
    // How far the shape is grown all round.
    int spread = 0;
    bool bold = false;
    bool italic = false;

    friend auto operator<=>(const GlyphLook&, const GlyphLook&) = default;
};

class Font {
public:
    // A white glyph, with its top-left corner in pixels from the pen on the baseline.
    struct Bitmap {
        Image image;
        int left = 0;
        int top = 0;
    };

    // How much wider a bold letter is.
    static constexpr float boldness = 0.03f;

    // Null when the bytes are no scalable font.
    static std::unique_ptr<Font> open(FT_LibraryRec_* library, std::string bytes);
    ~Font();

    float ascent() const;
    float lineHeight() const;
    bool has(char32_t character) const;
    float advance(char32_t character) const;
    float kerning(char32_t left, char32_t right) const;

    Bitmap render(char32_t character, const GlyphLook& look) const;

private:
    Font() = default;
    float inEms(long units) const;

    std::string bytes_;
    FT_FaceRec_* face_ = nullptr;
    mutable std::map<char32_t, float> advances_;
};

// Opens each font once. The engine has one: shared<Fonts>().
class Fonts {
public:
    Fonts();
    ~Fonts();

    // Null, with a logged error, when the file is missing or damaged.
    const Font* load(std::string_view file);

    // The font that stands in for characters that another lacks.
    void setFallback(std::string_view file) { fallbackFile_ = file; }
    const Font& fontFor(char32_t character, const Font& preferred);

private:
    FT_LibraryRec_* library_ = nullptr;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts_;
    std::string fallbackFile_;
};

}  // namespace engine
