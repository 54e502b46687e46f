#include "Classes/store/StorePieces.h"

namespace gorvel::store {

namespace {
constexpr TextStyle badgeStyle{.font = fonts::arial, .color = {237, 252, 15}, .outline = {{248, 36, 34}, 2}};
}

Button* clickButton(std::string_view normal, std::string_view pressed, std::function<void()> onClick) {
    auto* button = Button::create(normal, pressed);
    button->onClick(std::move(onClick));
    return button;
}

void addGoldPrice(Node& button, int price, double numberDivisor, double iconDivisor) {
    button.add(Sprite::create("MenuScene/Store/Store_Powerups/Coconut icon single.PNG"),
               button.at(1 / iconDivisor, 0.5));
    button.add(Label::create(std::to_string(price), styles::counter.withSize(30)),
               button.at(1 / numberDivisor, 0.5), 10);
}

Label* addCountBadge(Node& parent, Point position, float textSize) {
    auto* badge =
        parent.add(Sprite::create("MenuScene/Store/Store_Powerups/Powerup counter.PNG"), position, 20);
    const TextBox box{.size = badge->size().scaled(0.75, 1), .shrinkToFit = true};
    return badge->add(Label::create("", badgeStyle.withSize(textSize), box), badge->centre(), 10);
}

ScrollView* scrollView(ScrollView::Direction direction, Size size, Size contentSize) {
    auto* view = ScrollView::create(direction, size);
    view->setBounces(true);
    view->setContentSize(contentSize);
    view->setScrollBar(colors::white, 100);
    return view;
}

}  // namespace gorvel::store
