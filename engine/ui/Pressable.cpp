/*
 * Keeps the enabled and pressed states and shows them as one of three textures on a single child
 * sprite. Every change of state ends in showState, through which owners of pictures call
 * StatePictures::show.
 */
#include "engine/ui/Pressable.h"

#include <limits>

#include "engine/core/Engine.h"

namespace engine {

void Pressable::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling drops the press, and enabling again does not bring it back.
    pressed_ = pressed_ && enabled;
    showState();
}

void Pressable::setPressed(bool pressed) {
    pressed_ = pressed && enabled_;
    showState();
}

bool StatePictures::load(Pressable& owner, std::string_view normal, std::string_view pressed,
                         std::string_view disabled) {
    Texture* normalTexture = textures().load(normal);
    Texture* pressedTexture = pressed.empty() ? normalTexture : textures().load(pressed);
    Texture* disabledTexture = disabled.empty() ? normalTexture : textures().load(disabled);
    // All three are checked before any member changes, so a failed load keeps the old pictures.
    if (!normalTexture || !pressedTexture || !disabledTexture) return false;
    normal_ = normalTexture;
    pressed_ = pressedTexture;
    disabled_ = disabledTexture;

    owner.removeChild(sprite_);
    sprite_ = Sprite::create(normalTexture);
    owner.setSize(sprite_->size());
    owner.add(sprite_.get(), owner.centre(), std::numeric_limits<int>::min());
    // The new sprite starts with the normal picture, whatever the owner's state.
    show(owner);
    return true;
}

void StatePictures::show(const Pressable& owner) {
    // There is no sprite until a load has succeeded.
    if (!sprite_) return;
    sprite_->setTexture(!owner.isEnabled() ? disabled_ : owner.isPressed() ? pressed_ : normal_);
    sprite_->setOpacity(owner.opacity());
}

}  // namespace engine
