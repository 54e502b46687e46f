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
    return menu->add(GVLevelSelectionButton::create(normal, pressed, std::move(onClick)), position);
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

void slideTo(Node* node, Point target) {
    node->run(moveTo(1, target, elasticOut(1.3f)));
}

Action pulse(double seconds, float largest, float smallest) {
    return repeatForever(sequence(scaleTo(seconds, largest), scaleTo(seconds, smallest)));
}

}  // namespace gorvel
