// An icon of the power-up bar, with the number that the player owns. The brick wall is one as well.
#pragma once

#include "Classes/app/GameTables.h"

namespace gorvel {

class GVPowerUpSprite : public Sprite {
public:
    static GVPowerUpSprite* create(std::string_view file) { return engine::create<GVPowerUpSprite>(file); }
    static GVPowerUpSprite* createWithSpriteFrame(const SpriteFrame& frame) {
        return engine::create<GVPowerUpSprite>(frame);
    }
    static GVPowerUpSprite* createWithSpriteFrameName(std::string_view name) {
        return createWithSpriteFrame(textures().frame(name));
    }

    void showPowerUpCount(int count);
    void changePowerUpCountLabel(int count);
    // A pulse for as long as the power-up runs.
    void powerupBlink();
    void stoppowerupBlink();
    void setpoerUpOpacity() { setOpacity(255); }

    PowerUp powerUpType{};
    Label* countLabel = nullptr;
    // A wall stands between the belt of this index and the one to its left.
    int bricksSide = 0;

private:
    ActionId blinkAction = noAction;
};

}  // namespace gorvel
