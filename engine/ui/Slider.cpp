/*
 * Turns touches on the track or knob into a whole percentage, which setPercent() shows by filling
 * the bar and moving the knob. Only dragTo() tells the handler, so setting the value from code is
 * silent.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace engine {

bool Slider::init(std::string_view track, std::string_view fill, std::string_view knob) {
    if (!Sprite::init(track)) return false;
    fill_ = add(LoadingBar::create(fill, 0), centre());
    knob_ = add(Sprite::create(knob), centre());
    if (!fill_ || !knob_) return false;
    setPercent(0);

    listenToTouches({
        .began =
            [this](const Touch& touch) {
                if (!isHitBy(touch.location) && !knob_->isHitBy(touch.location)) return false;
                dragTo(touch.location);
                return true;
            },
        .moved = [this](const Touch& touch) { dragTo(touch.location); },
        .swallows = true,
    });
    return true;
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, maxPercent);
    fill_->setPercent(static_cast<float>(percent_));
    knob_->setPosition(at(static_cast<double>(percent_) / maxPercent, 0.5));
}

void Slider::dragTo(Point screenPoint) {
    // On a track 200 wide, 150 gives 75, while 220 gives 110, which setPercent() cuts to 100.
    const float along = toScreen().inverse().apply(screenPoint).x / width();
    const int before = percent_;
    setPercent(static_cast<int>(std::lround(along * maxPercent)));
    // Compared after the clamp, so a finger moving on past an end reports nothing more.
    if (percent_ != before && handler_) handler_(percent_);
}

}  // namespace engine
