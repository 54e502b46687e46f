/*
 * Shows a region of a texture as a node. Files and textures both end up in setFrame, which stores
 * the region and sizes the node to it, while drawing maps the node's current size back to pixels.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"

namespace engine {

bool Sprite::initWithFile(std::string_view file) {
    if (!file.empty()) return setPicture(file);
    logError("Invalid filename for sprite");
    return false;
}

bool Sprite::setPicture(std::string_view file) {
    return setTexture(textures().load(file));
}

bool Sprite::setTexture(Texture* texture) {
    return texture && setFrame({texture, Rect({}, texture->size())});
}

bool Sprite::setFrame(const SpriteFrame& frame) {
    if (!frame.texture) return false;
    frame_ = frame;
    // With a content scale of 2, a frame of 200 by 100 pixels gives a size of 100 by 50.
    const float scale = 1 / textures().contentScale();
    setSize(frame.pixels.size().scaled(scale, scale));
    return true;
}

std::string_view Sprite::picture() const {
    return frame_.texture ? std::string_view(frame_.texture->file()) : std::string_view();
}

void Sprite::draw(Canvas& canvas) {
    drawPart(canvas, Rect({}, size()));
}

void Sprite::drawPart(Canvas& canvas, const Rect& part) const {
    if (!frame_.texture || part.empty()) return;
    const Rect& whole = frame_.pixels;
    // Taken from the current size, so a later setSize stretches the picture. Pixel rows count
    // downwards while the node's y goes up: for a 100 pixel frame at row 0 on a node 50 high, the
    // lower half (top at 25) starts at row 100 - 25 * 2 = 50.
    const Size pixelsPerUnit{whole.width / width(), whole.height / height()};
    const Rect pixels{
        Point(whole.x + part.x * pixelsPerUnit.width, whole.top() - part.top() * pixelsPerUnit.height),
        part.size().scaled(pixelsPerUnit.width, pixelsPerUnit.height)};
    canvas.picture({frame_.texture, blend_, program_}, part, pixels, tint());
}

}  // namespace engine
