/*
 * Sizes a layer once, on construction, so a later change of the design size leaves existing layers
 * as they were.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Engine.h"
#include "engine/render/Canvas.h"

namespace engine {

Layer::Layer() {
    setSize(director().designSize());
}

bool ColorLayer::init(Color color) {
    setColor(color);
    // setColor keeps the old alpha, so the new one is set separately.
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Canvas& canvas) {
    canvas.fill(Rect({}, size()), tint());
}

}  // namespace engine
