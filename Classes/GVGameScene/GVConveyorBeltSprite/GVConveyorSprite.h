// A piece of the match's machinery: a belt, one of its stripes, or the dispatcher that carries its
// monkey. The map uses it as the anchor of an animated decoration.
#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class GVConveyorSprite : public Sprite {
public:
    // Null when the picture cannot be loaded.
    static GVConveyorSprite* create(std::string_view file) { return engine::create<GVConveyorSprite>(file); }
    static GVConveyorSprite* createWithSpriteFrame(const SpriteFrame& frame) {
        return engine::create<GVConveyorSprite>(frame);
    }
    static GVConveyorSprite* createWithSpriteFrameName(std::string_view name) {
        return createWithSpriteFrame(textures().frame(name));
    }

    // A dispatcher's monkey wears the outfit of its environment, counted from 1.
    void addMonkeyAnimation(int environment);
    void makeMonkeyPick(int environment);
    void makeMonkeyIdle(int environment);
    void makeMonkeyClap(int environment);
    void makeMonkeyCry(int environment);

    // The map's decorations, from the home to the street.
    void addMonkeyAnimation();
    void addMonkeySchoolAnimation();
    void addMonkeyParkAnimation();
    void addMonkeyHospitalAnimation() {}
    void addMonkeyOfficeAnimaion();
    void addMonkeyResturantAnimation();
    void addMonkeyMallAnimation();
    void addMonkeyCinemaAnimation();
    void addMonkeyMetroAnimation();
    void addMonkeyGasStationAnimation();

    // A stripe widens as it comes nearer.
    float stripeScale = 0;
    SkeletonNode* monkey = nullptr;

private:
    SkeletonNode* addDecoration(std::string_view folder, float scale, std::string_view animation,
                                Point position);
};

}  // namespace gorvel
