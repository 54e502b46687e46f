/*
 * Routes touches to menu items and runs their callbacks. A menu holds at most one item, from the
 * press until the touch ends or is cancelled, and that item's pressed state follows the finger.
 * Items show the state through showState, and a toggle passes its own on to the face in view.
 */
#include "engine/ui/Menu.h"

namespace engine {

namespace {
constexpr float pressedLabelScale = 1.1f;
}

void MenuItem::activate() {
    // A copy, since a callback may replace itself.
    if (const Callback callback = callback_) callback();
}

bool ImageItem::init(std::string_view normal, std::string_view selected, std::string_view disabled,
                     Callback callback) {
    setCallback(std::move(callback));
    return setPictures(normal, selected, disabled);
}

void ImageItem::setOpacity(int opacity) {
    MenuItem::setOpacity(opacity);
    showState();
}

bool LabelItem::init(Label* label, Callback callback) {
    if (!label) return false;
    setCallback(std::move(callback));
    // The size is taken once, so a later change of the label's text does not alter the touch area.
    setSize(label->size());
    label_ = add(label, centre());
    return true;
}

void LabelItem::showState() {
    label_->setScale(isPressed() ? pressedLabelScale : 1);
}

bool ToggleItem::init(MenuItem* first, MenuItem* second, Callback callback) {
    if (!first || !second) return false;
    setCallback(std::move(callback));
    setSize(first->size());
    shown_ = add(first, centre());
    hidden_ = add(second, centre());
    showState();
    return true;
}

void ToggleItem::activate() {
    // The swap comes before the callback, which therefore finds the new face in selectedItem.
    std::swap(shown_, hidden_);
    showState();
    MenuItem::activate();
}

void ToggleItem::showState() {
    hidden_->setVisible(false);
    shown_->setVisible(true);
    // Enabling comes before pressing, since setPressed ignores a press on a disabled face.
    shown_->setEnabled(isEnabled());
    shown_->setPressed(isPressed());
}

bool Menu::init(std::initializer_list<MenuItem*> items) {
    for (MenuItem* item : items) {
        if (item) addChild(item, item->z());
    }
    listenToTouches({
        .began = [this](const Touch& touch) { return press(touch); },
        .moved =
            [this](const Touch& touch) {
                if (held_) held_->setPressed(held_->answersTo(touch.location));
            },
        .ended = [this](const Touch& touch) { release(held_ && held_->answersTo(touch.location)); },
        .cancelled = [this](const Touch&) { release(false); },
        .swallows = true,
    });
    return true;
}

bool Menu::press(const Touch& touch) {
    // Children are tried from last to first, and the first that answers takes the touch.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (!item || !item->answersTo(touch.location)) continue;
        held_ = item;
        item->setPressed(true);
        return true;
    }
    return false;
}

void Menu::release(bool activate) {
    // Nothing is held any more by the time the callback runs.
    MenuItem* item = std::exchange(held_, {});
    if (!item) return;
    item->setPressed(false);
    // An item taken off the stage while it was held does not act.
    if (activate && item->isOnStage()) item->activate();
}

}  // namespace engine
