/*
 * Cuts the face's picture to a slice by laying a fan of corners around its centre, each pairing a
 * place on the node with the matching place in the texture.
 */
#include "engine/ui/Progress.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/Canvas.h"

namespace engine {

bool RadialProgress::init(Sprite* face, float percent) {
    face_ = face;
    setAnchor({0.5, 0.5});
    setPercent(percent);
    return face && face->texture();
}

void RadialProgress::draw(Canvas& canvas) {
    const Rect pixels({}, face_->texture()->size());
    const auto cornerAt = [&](float across, float up) {
        return Canvas::Corner{at(across, up), pixels.at(across, 1 - up)};
    };
    // Where a hand at this part of a full turn leaves the picture.
    const auto edgeAt = [&](float turns) {
        const float x = std::sin(turns * 2 * std::numbers::pi_v<float>);
        const float y = std::cos(turns * 2 * std::numbers::pi_v<float>);
        // Stretches the direction until its longer part is 0.5: at an eighth of a turn both parts
        // become 0.5, the top right corner.
        const float reach = 0.5f / std::max(std::abs(x), std::abs(y));
        return cornerAt(0.5f + x * reach, 0.5f + y * reach);
    };

    const float turns = percent() / 100;
    // At most seven are needed: centre, top, four picture corners and the end. Half a turn takes
    // five.
    std::array<Canvas::Corner, 7> fan{cornerAt(0.5, 0.5), edgeAt(0)};
    std::size_t count = 2;
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < turns) fan[count++] = edgeAt(corner);
    }
    fan[count++] = edgeAt(turns);
    canvas.polygon({face_->texture()}, std::span(fan).first(count), tint());
}

}  // namespace engine
