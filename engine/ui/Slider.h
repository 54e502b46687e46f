// A knob on a track, standing for a whole number from 0 to 100. It is as large as its track.
#pragma once

#include "engine/ui/Progress.h"

namespace engine {

class Slider : public Sprite {
public:
    static constexpr int maxPercent = 100;

    // Null when a picture cannot be loaded.
    static Slider* create(std::string_view track, std::string_view fill, std::string_view knob) {
        return engine::create<Slider>(track, fill, knob);
    }
    bool init(std::string_view track, std::string_view fill, std::string_view knob);

    int percent() const { return percent_; }
    void setPercent(int percent);
    // Called when the player changes the value.
    void onChange(std::function<void(int percent)> handler) { handler_ = std::move(handler); }

private:
    void dragTo(Point screenPoint);

    LoadingBar* fill_ = nullptr;
    Sprite* knob_ = nullptr;
    int percent_ = 0;
    std::function<void(int)> handler_;
};

}  // namespace engine
