/*
 * Gives a power-up's icon its count and its blink; showPowerUpCount makes the label that
 * changePowerUpCountLabel later rewrites, so it must come first.
 */
#include "Classes/GVGameScene/GVPowerUPSprite/GVPowerUpSprite.h"

#include "Classes/app/Styles.h"
#include "Classes/app/Widgets.h"

namespace gorvel {

void GVPowerUpSprite::showPowerUpCount(int count) {
    constexpr Color haze{229, 0, 0, 50};
    constexpr TextStyle style{
        .font = fonts::riffic, .size = 20, .outline = {haze, 3}, .shadow = {colors::black}, .glow = haze};
    countLabel = add(Label::create(std::to_string(count), style), at(0.8, 0.2), 10);
}

void GVPowerUpSprite::changePowerUpCountLabel(int count) {
    countLabel->setText(std::to_string(count));
}

void GVPowerUpSprite::powerupBlink() {
    blinkAction = run(pulse(0.3, 1.1, 0.99));
}

void GVPowerUpSprite::stoppowerupBlink() {
    stop(blinkAction);
    // The pulse can be stopped at any point of its swing, which would leave the icon slightly too
    // large or small.
    setScale(1);
}

}  // namespace gorvel
