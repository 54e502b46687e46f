/*
 * Builds a map button and hangs its number, stars and photo on it as children. addStars and
 * removeStar form a pair that keeps starsShown and the three star pointers in step. A second
 * addStars without removeStar would leave the first three stars on the button with nothing
 * pointing to them.
 */
#include "Classes/app/GVUIButton.h"

#include "Classes/app/SpriteFromUrl.h"
#include "Classes/app/Styles.h"

namespace gorvel {

GVUIButton* GVUIButton::create(std::string_view normal, std::string_view selected,
                               std::string_view disabled) {
    auto* button = engine::create<GVUIButton>(normal, selected, disabled);
    if (button) button->setGlobalZ(5);
    return button;
}

void GVUIButton::addLabel(int number) {
    add(Label::create(std::to_string(number), styles::levelNumber), at(0.5, 0.2), 10);
}

void GVUIButton::addStars(int count) {
    // The side is -1, 0 or 1, from left to right.
    const auto addStar = [this, count](int side) -> Sprite* {
        auto* star = Sprite::create("GameScene/MapBackGround/star_disabled.png");
        if (!star) return nullptr;
        // The middle star sits higher, and the others stand 8/7 of a star's width to each side: 80
        // for a star 70 wide.
        add(star, at(0.5, side == 0 ? 0.9 : 0.8) + Point(side * star->width() * 8 / 7, 0));
        star->setRotation(side * 25);
        // side + 2 numbers the stars 1, 2 and 3 from the left, so a count of 2 lights the left and
        // middle ones.
        if (count >= side + 2 && count <= 3) star->setPicture("GameScene/MapBackGround/star_enabled.png");
        return star;
    };
    starsShown = true;
    middleStar = addStar(0);
    leftStar = addStar(-1);
    rightStar = addStar(1);
}

void GVUIButton::removeStar() {
    starsShown = false;
    for (Sprite** star : {&middleStar, &leftStar, &rightStar}) removeChild(std::exchange(*star, nullptr));
}

Sprite* GVUIButton::addPhoto(std::string_view pictureUrl, Point position, int z) {
    auto* frame = add(Sprite::create("GameScene/MapBackGround/map_photo.png"), position, z);
    if (!frame) return nullptr;
    // The photo is a child of the frame, so it moves and goes with it.
    frame->add(SpriteFromUrl::create(pictureUrl, "GameScene/MapBackGround/map_mask.png"), frame->centre(),
               10);
    return frame;
}

}  // namespace gorvel
