/*
 * Lays out labels and checks line breaks, alignment, shrinking, font fallback and the cutting of
 * UTF-8. It reads the layout's letters and text area instead of comparing pictures, so just one
 * test renders, to show that odd bytes can be drawn.
 */
#include <gmock/gmock.h>

#include "support/Stage.h"

namespace engine {
namespace {

constexpr TextStyle plain{.font = "fonts/arial.ttf", .size = 20};

// The text with a bar wherever a new line begins.
std::string brokenUp(const Label& label) {
    std::string text;
    const auto& letters = label.layout().letters;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // A line break in the text is a letter of its own, so an empty line appears as one between
        // two bars.
        if (i > 0 && letters[i].pen.y != letters[i - 1].pen.y) text += '|';
        text += static_cast<char>(letters[i].character);
    }
    return text;
}

TEST(Text, BreaksBetweenWordsAndNeverInsideANumber) {
    const Stage stage;
    // Digits in this font are equally wide, so any six fit and a seventh does not. A longer number
    // sticks out unbroken, while a long word is split.
    const float sixDigits = Label::create("000000", plain)->width() + 1;
    const std::pair<const char*, const char*> cases[] = {
        {"one two three", "one |two |three"}, {"a b\n\nc", "a b\n|\n|c"},  {"000000   0", "000000   |0"},
        {"1234567890", "1234567890"},         {"x 1234567", "x |1234567"}, {"nnnnnnnn", "nnnnnn|nn"},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(brokenUp(*Label::create(text, plain, {{sixDigits, 0}})), lines);
}

TEST(Text, IsAlignedInItsBoxAndCanShrinkToFitIt) {
    const Stage stage;
    Label* label = Label::create("word", plain, {{200, 100}, HAlign::left, VAlign::top});
    // The top edge is at 100, the full height of the box, so y grows upwards.
    EXPECT_EQ(label->layout().textArea.at(0, 1), Point(0, 100));
    label = Label::create("word", plain, {{200, 100}, HAlign::right, VAlign::bottom});
    EXPECT_NEAR(label->layout().textArea.right(), 200, 1e-3);
    EXPECT_NEAR(label->layout().textArea.y, 0, 1e-3);

    EXPECT_FALSE(Label::create("Supercalifragilistic", plain, {{80, 100}})->layout().fits());
    const Label* shrunk =
        Label::create("Supercalifragilistic", plain, {.size = {80, 100}, .shrinkToFit = true});
    EXPECT_TRUE(shrunk->layout().fits());
    // The word was made smaller and not split over two lines to fit the width.
    EXPECT_EQ(shrunk->layout().lineCount, 1);
}

TEST(Text, OfAnyBytesIsShownWithTheFallbackForMissingLetters) {
    Stage stage;
    shared<Fonts>().setFallback(plain.font);
    Label* label = Label::create("AЖ😀\xff\xe2", {.font = "fonts/RifficFree-Bold.ttf"});
    director().overlay().add(label, {100, 100});
    const auto& letters = label->layout().letters;
    // Three characters and two stray bytes: \xff never occurs in UTF-8, and \xe2 starts a sequence
    // that does not go on. Each stray byte becomes a letter.
    ASSERT_EQ(letters.size(), 5U);
    EXPECT_NE(letters[0].font, letters[1].font);
    EXPECT_TRUE(letters[1].font->has(U'Ж'));
    stage.render();
}

TEST(Text, IsCutBetweenCharacters) {
    // The characters take 1, 2 and 4 bytes. A limit of 2 would split the second and 6 the third,
    // so the cut falls back to 1 and 3 bytes.
    EXPECT_EQ(cutUtf8("aé😀", 2), "a");
    EXPECT_EQ(cutUtf8("aé😀", 6), "aé");
    EXPECT_EQ(cutUtf8("aé😀", 7), "aé😀");
}

}  // namespace
}  // namespace engine
