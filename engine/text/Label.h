// A node that shows text, anchored at its centre. It is as large as its box, or as its text where it
// has none. Its colour is that of the letters alone; its opacity also fades outline, shadow and glow.
//
// The text is laid out when it is next needed, however often it is set before then.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Label : public Node {
public:
    struct LetterStyle {
        std::optional<Color> color;
        // About the letter's centre; the rotation in degrees, clockwise.
        float scale = 1;
        float rotation = 0;
    };

    // Null when the font cannot be loaded.
    static Label* create(std::string_view text, const TextStyle& style, const TextBox& box = {}) {
        return engine::create<Label>(text, style, box);
    }
    bool init(std::string_view text, const TextStyle& style, const TextBox& box = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    // Styles a run of characters, counted from zero. It stays in force when the text changes.
    void styleLetters(std::size_t first, std::size_t count, const LetterStyle& style);

    const TextLayout& layout() const;
    Size size() const override { return layout().boxSize; }
    void draw(Canvas& canvas) override;

private:
    // The letters are drawn several times over: as shadow, glow, outline and themselves.
    struct Coat {
        // Without one, each letter has its own.
        std::optional<Color> color;
        float spread = 0;
        Point offset;
    };

    void drawCoat(Canvas& canvas, const Coat& coat) const;

    std::string text_;
    TextStyle style_;
    TextBox box_;
    const Font* font_ = nullptr;
    std::vector<LetterStyle> letterStyles_;
    mutable std::optional<TextLayout> layout_;
};

}  // namespace engine
