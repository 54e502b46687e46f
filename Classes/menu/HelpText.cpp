#include "Classes/menu/HelpText.h"

#include "Classes/app/Styles.h"

namespace gorvel {

namespace {

constexpr TextStyle tipStyle{.font = fonts::riffic, .size = 22};
constexpr TextStyle aboutStyle{.font = fonts::impact, .size = 22};
constexpr Color lime{224, 253, 3};
constexpr Color turquoise{0, 255, 239};

// A row lies below the one before by the height of that one's icon and of its own, each divided by a
// number. Its tip lies lower than its icon by a fraction of the icon's height.
struct Tip {
    std::string_view icon;
    float previousDivisor;
    float ownDivisor;
    std::string_view text;
    float textDrop = 0;
};

constexpr Tip tips[] = {
    {"Icon_01", 1.6f, 1.8f, "Slide objects left or right to place them at the right conveyor belts."},
    // One tip stands between this icon and the next, for both.
    {"Icon_02", 1.1f, 1.8f, "Right items fills the bins health, Wrong items reduce it.", 1 / 2.f},
    {"Icon_03", 1.1f, 2, ""},
    {"Icon_04", 1.2f, 1.6f, "You lose the game when any one of the bins go out of health.", 1 / 2.9f},
    {"Icon_05", 1.4f, 1.2f,
     "Dragging an item down with another item will combine it so you get to multiply the score."},
    {"Icon_06", 1.4f, 2,
     "Tap the Bomb & Monster twice to remove it before it falls in the bin or gets detonated."},
    {"Icon_07", 2.3f, 5.5f,
     "When the belts glow it means the bins are getting ready for a swap, morph or rotation.", 1 / 3.f},
    {"Icon_09", 1.6f, 2, "Bin swap moves the place of the bins with each other."},
    {"Icon_08", 1.6f, 2, "Morphs a bin into another bin."},
    {"Icon_09", 1.6f, 2, "Rotates the bins order in clockwise or anticlockwise direction."},
    {"Icon_11", 1.4f, 2, "Tap the Bubble twice when reveal the item."},
    {"Icon_10", 1.4f, 2, "Brick does not allow you to slide items through it."},
};

constexpr std::string_view heading = "Would you like to know more about Gorvel??";
constexpr std::string_view tagline =
    "Gorvel Education through mobile games “Gorvel” now available on App stores!";
constexpr std::string_view maker =
    "This game is made by the Gorvel Team, whose aim is to teach good public conduct through play.";
constexpr std::string_view story =
    "Young or old, few of us were ever shown how to look after the places that we share. So waste piles "
    "up, water runs away, germs get about, traffic snarls, streets stay dirty and good manners are "
    "forgotten.\n\n"
    "Nobody enjoys a lecture, but nearly everybody has a minute for a game. That is why we teach with one: "
    "what you have practised a hundred times in play, you remember when it matters.\n\n"
    "Waste is a good place to start, because we all make some every day. Paper, plastic and food scraps "
    "can each become something new, as long as they are kept apart. Here you sort the things that you "
    "really throw away, in the places where you really do it: at home, at school, in the park and on the "
    "street.\n\n"
    "Above all, we hope that you have fun. And if, the next time you hold a banana skin, your hand finds "
    "the right bin all by itself, then Gorvel has done its job.";

// The list is wider than the wood within the panel's frame. This much is cut off its right side, and off
// its texts, so that they and the scroll bar stay on the wood.
constexpr float listOverhang = 40;
constexpr float textOverhang = 28;

Sprite* createPicture(std::string_view name) {
    return Sprite::create(fmt::format("MenuScene/Help and About_Page/{}.PNG", name));
}

Label* addText(ScrollView& list, std::string_view text, const TextStyle& style, Size box, Point position) {
    Label* label = Label::create(text, style, {{box.width - textOverhang, box.height}, HAlign::left});
    return list.content()->add(label, position - Point(textOverhang / 2, 0), 1);
}

// The text up to the words must be plain ASCII, in which a byte is a letter.
void highlight(Label& label, std::string_view words, Color color) {
    label.styleLetters(label.text().find(words), words.size(), {color});
}

// Hands back the last icon.
const Sprite& addTips(ScrollView& list) {
    Node& content = *list.content();
    const float iconX = 0.2f * list.width();
    Sprite* previous = createPicture("Help");
    content.add(previous, {iconX, content.height() - previous->height() / 2});

    for (const Tip& tip : tips) {
        Sprite* icon = createPicture(tip.icon);
        const float gap = previous->height() / tip.previousDivisor + icon->height() / tip.ownDivisor;
        previous = content.add(icon, {iconX, previous->y() - gap});
        if (tip.text.empty()) continue;
        addText(list, tip.text, tipStyle, list.size().scaled(0.6, 0.8),
                {0.65 * list.width(), icon->y() - icon->height() * tip.textDrop});
    }
    return *previous;
}

void addAbout(ScrollView& list, const Sprite& lastIcon) {
    Sprite* header = createPicture("About");
    const float unit = header->height();
    float y = lastIcon.y() - lastIcon.height() / 1.4f - unit / 2;
    list.content()->add(header, {0.25 * list.width(), y});

    const auto addBelow = [&](float gap, std::string_view text, const TextStyle& style, double height = 0.8) {
        y -= gap;
        return addText(list, text, style, list.size().scaled(0.86, height), {0.53 * list.width(), y});
    };
    const float lineGap = unit / 1.4f + unit / 2;

    Label* question = addBelow(lineGap, heading, tipStyle);
    highlight(*question, "know", lime);
    highlight(*question, "Gorvel??", lime);
    addBelow(lineGap, tagline, aboutStyle.withColor(turquoise));
    highlight(*addBelow(3 * unit / 1.1f, maker, aboutStyle), "Gorvel Team", turquoise);
    addBelow(10 * unit, story, aboutStyle, 9);
}

}  // namespace

void fillHelpList(ScrollView& list) {
    list.setContentSize(list.size().scaled(1, 1.5 * 2.3));
    addAbout(list, addTips(list));
    list.setSize({list.width() - listOverhang, list.height()});
}

}  // namespace gorvel
