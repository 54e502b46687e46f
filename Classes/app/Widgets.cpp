/*
 * Assembles the buttons, boards, veils and lists that screens share. The helpers that take a
 * parent attach what they build and return it, mostly so that the caller can move or restyle it,
 * while those without one leave the attaching to the caller. Places are worked out as fractions of
 * the parent's or the piece's own size, so a piece must exist before its place can be computed.
 */
#include "Classes/app/Widgets.h"

#include "Classes/app/BlockingLayer.h"
#include "Classes/app/Styles.h"

namespace gorvel {

ColorLayer* addDimLayer(Node* parent, int opacity, int z) {
    auto* veil = parent->add(BlockingLayer::create(), {}, z);
    // It is not its parent's busy indicator.
    veil->setTag(-1);
    veil->setColor(colors::black);
    veil->setOpacity(opacity);
    return veil;
}

GVLevelSelectionButton* addButton(Node* parent, std::string_view normal, std::string_view pressed,
                                  Point position, MenuItem::Callback onClick, int z) {
    auto* menu = parent->add(Menu::create(), {}, z);
    // The menu lies at its parent's origin, so the position is read in the parent's coordinates.
    // Callers that need the button's own size to place it pass {} and move it afterwards.
    return menu->add(GVLevelSelectionButton::create(normal, pressed, std::move(onClick)), position);
}

Button* clickButton(std::string_view normal, std::string_view pressed, std::function<void()> onClick) {
    auto* button = Button::create(normal, pressed);
    button->onClick(std::move(onClick));
    return button;
}

GVLevelSelectionButton* addBackButton(Node* parent, MenuItem::Callback onClick, int z) {
    constexpr std::string_view pressed = "MenuScene/Store/Back btnOC.PNG";
    auto* back =
        GVLevelSelectionButton::create("MenuScene/Store/Back btn.PNG", pressed, pressed, std::move(onClick));
    // Goes right by 0.56 of the button's width and down by 0.59 of its height from the top left
    // corner. For a centred button that leaves a small gap at both edges.
    return parent->add(Menu::create(), {}, z)->add(back, screen().at(0, 1) + back->at(1 / 1.8, -1 / 1.7));
}

GVLevelSelectionButton* addWatchAdButton(Node* parent, MenuItem::Callback onClick, int z) {
    return addButton(parent, "MenuScene/Store/watch_ad_btn.png", "MenuScene/Store/watch_ad_btnOC.png", {},
                     std::move(onClick), z);
}

Sprite* addBoard(Node* parent, Point position, int z) {
    return parent->add(Sprite::create(boardPicture), position, z);
}

void addBoardHeader(Node* board, std::string_view ribbonPicture, MenuItem::Callback onClose, int z) {
    auto* ribbon = Sprite::create(ribbonPicture);
    // Lowered by 0.45 of its height, so a centred ribbon rises just above the board's top edge.
    board->add(ribbon, board->at(0.5, 1) - ribbon->at(0, 1 / 2.2));
    Node* cross = addButton(board, "GameScene/Game Won & Lost screen/youWin/Cross_btn.PNG", {}, {},
                            std::move(onClose), z);
    // Half the cross's width inwards from the board's right edge, so a centred cross ends flush
    // with it.
    cross->setPosition(board->at(1, 1 / 1.1) + cross->at(-0.5, 1 / 2.5));
}

Sprite* addPopUpBase(Node* parent, int z) {
    return parent->add(Sprite::create("GameScene/Popups/Small popup base.PNG"), screen().centre(), z);
}

Label* addPopUpText(Node* base, std::string_view text, int z) {
    const TextBox box{.size = base->size().scaled(0.8, 0.8), .shrinkToFit = true};
    return base->add(Label::create(text, styles::message, box), base->centre(), z);
}

GVLevelSelectionButton* addCloseButton(Node* base, MenuItem::Callback onClick, int z) {
    return addButton(base, "GameScene/PauseScreen/Cross_btn.PNG", "GameScene/PauseScreen/Cross_btnOC.PNG",
                     base->at(0.95, 0.95), std::move(onClick), z);
}

ScrollView* createScrollList(ScrollView::Direction direction, Size size, int barOpacity) {
    auto* list = ScrollView::create(direction, size);
    list->setBounces(true);
    list->setScrollBar(colors::white.withAlpha(barOpacity), 100);
    return list;
}

std::vector<Sprite*> addEnergyBars(Node* meter, int lives) {
    std::vector<Sprite*> bars;
    for (int life = 0; life < lives; ++life) {
        auto* bar = Sprite::create("GameScene/MapBackGround/energy_bar.png");
        // The row starts at 0.15 of the meter's width, and each bar is one bar width further on:
        // the third, life 2, is centred 2.5 widths from the start. With no lives the list is
        // empty.
        bars.push_back(meter->add(bar, meter->at(0.15, 0.5) + bar->at(life + 0.5, 0)));
    }
    return bars;
}

std::string shortName(std::string_view name) {
    return cutUtf8(name, 9) + "...";
}

void slideTo(Node* node, Point target) {
    node->run(moveTo(1, target, elasticOut(1.3f)));
}

Action pulse(double seconds, float largest, float smallest) {
    // One full beat takes twice the given seconds. Both scales are targets, not factors, so a node
    // that already has a scale of its own needs that worked into them.
    return repeatForever(sequence(scaleTo(seconds, largest), scaleTo(seconds, smallest)));
}

}  // namespace gorvel
