// Nodes that show as much of a picture as their percentage says.
#pragma once

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace engine {

class Percentage {
public:
    float percent() const { return percent_; }
    // Kept within 0 to 100.
    void setPercent(float percent) { percent_ = percent > 0 ? std::min(percent, 100.f) : 0; }

private:
    float percent_ = 0;
};

// Fills from the left.
class LoadingBar : public Sprite, public Percentage {
public:
    static LoadingBar* create(std::string_view file, float percent) {
        return engine::create<LoadingBar>(file, percent);
    }
    bool init(std::string_view file, float percent) {
        setPercent(percent);
        return Sprite::init(file);
    }

    void draw(Canvas& canvas) override { drawPart(canvas, Rect({}, size().scaled(percent() / 100, 1))); }
};

// Fills clockwise from twelve o'clock, with whatever picture the face has at the time. The face is
// not itself shown.
class RadialProgress : public Node, public Percentage {
public:
    static RadialProgress* create(Sprite* face, float percent) {
        return engine::create<RadialProgress>(face, percent);
    }
    bool init(Sprite* face, float percent);

    Size size() const override { return face_->size(); }
    void draw(Canvas& canvas) override;

private:
    Ref<Sprite> face_;
};

}  // namespace engine
