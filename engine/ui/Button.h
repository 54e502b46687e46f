// An image button that takes its own touches, with no menu.
#pragma once

#include "engine/ui/Pressable.h"

namespace engine {

class Button : public Pressable {
public:
    // `ended` is a click: the finger was lifted on the button. Lifted elsewhere, it is `cancelled`.
    enum class Event { began, moved, ended, cancelled };

    // The normal picture stands in for an empty name. Null when a picture cannot be loaded.
    static Button* create(std::string_view normal, std::string_view pressed = {},
                          std::string_view disabled = {}) {
        return engine::create<Button>(normal, pressed, disabled);
    }
    Button();
    bool init() { return true; }
    bool init(std::string_view normal, std::string_view pressed, std::string_view disabled) {
        return setPictures(normal, pressed, disabled);
    }

    bool setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
        return pictures_.load(*this, normal, pressed, disabled);
    }
    std::string_view picture() const override { return pictures_.normalFile(); }
    // That of its pictures, not of its other children.
    void setOpacity(int opacity) override;

    void onTouch(std::function<void(Event)> handler) { handler_ = std::move(handler); }
    // Takes the place of the touch handler, and hears of clicks alone.
    void onClick(std::function<void()> handler);

private:
    void showState() override { pictures_.show(*this); }
    void report(Event event, bool pressed);

    StatePictures pictures_;
    std::function<void(Event)> handler_;
};

}  // namespace engine
