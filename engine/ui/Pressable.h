// What menu items and buttons have in common: they can be disabled, and held down.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class Pressable : public Node {
public:
    Pressable() { setAnchor({0.5, 0.5}); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isPressed() const { return pressed_; }
    void setPressed(bool pressed);

    // Whether a touch at this point of the screen would press it. Transparency does not matter.
    bool answersTo(Point screenPoint) const { return enabled_ && isHitBy(screenPoint); }

    // The file of the picture that it shows at rest, if it shows one.
    virtual std::string_view picture() const { return {}; }

protected:
    // Called when it has been pressed, released, enabled or disabled.
    virtual void showState() {}

private:
    bool enabled_ = true;
    bool pressed_ = false;
};

// The pictures of a pressable for its three states. They are shown by a child beneath all others, so
// that the owner's decorations lie on top of them whatever its global order.
class StatePictures {
public:
    // The owner takes the size of the normal picture, which also stands in for an empty name.
    // False, with nothing changed, when a named picture cannot be loaded.
    bool load(Pressable& owner, std::string_view normal, std::string_view pressed, std::string_view disabled);
    void show(const Pressable& owner);

    std::string_view normalFile() const {
        return normal_ ? std::string_view(normal_->file()) : std::string_view();
    }

private:
    Ref<Texture> normal_;
    Ref<Texture> pressed_;
    Ref<Texture> disabled_;
    Ref<Sprite> sprite_;
};

}  // namespace engine
