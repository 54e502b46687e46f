/*
 * Builds the price tag and the count badge out of sprites and labels, and adds them to a node that
 * the caller supplies.
 */
#include "Classes/store/StorePieces.h"

namespace gorvel::store {

namespace {
constexpr TextStyle badgeStyle{.font = fonts::arial, .color = {237, 252, 15}, .outline = {{248, 36, 34}, 2}};
}

void addGoldPrice(Node& button, int price, double numberDivisor, double iconDivisor) {
    // A divisor of 2.5 puts a piece at 0.4 of the width.
    button.add(Sprite::create("MenuScene/Store/Store_Powerups/Coconut icon single.PNG"),
               button.at(1 / iconDivisor, 0.5));
    button.add(Label::create(std::to_string(price), styles::counter.withSize(30)),
               button.at(1 / numberDivisor, 0.5), 10);
}

Label* addCountBadge(Node& parent, Point position, float textSize) {
    auto* badge =
        parent.add(Sprite::create("MenuScene/Store/Store_Powerups/Powerup counter.PNG"), position, 20);
    // Long counts shrink to stay within three quarters of the badge's width.
    const TextBox box{.size = badge->size().scaled(0.75, 1), .shrinkToFit = true};
    return badge->add(Label::create("", badgeStyle.withSize(textSize), box), badge->centre(), 10);
}

}  // namespace gorvel::store
