// What a node draws on, in its own space. Whatever is transparent or out of sight is dropped here.
#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

namespace engine {

class Batch;

class Canvas {
public:
    // A point of the node with the pixel of the texture, counted from its top left, that lies there.
    struct Corner {
        Point position;
        Point pixel;
    };

    // `toPixels` leads from the node's space to the pixels of a target, of which `shown` can be seen.
    Canvas(Batch& batch, const Transform& toPixels, Size target, const Rect& shown, float pixelsPerUnit)
        : batch_(batch), toPixels_(toPixels), target_(target), shown_(shown), pixelsPerUnit_(pixelsPerUnit) {}

    // The same canvas, for drawing in a space that the transform leads out of.
    Canvas within(const Transform& transform) const {
        return {batch_, toPixels_ * transform, target_, shown_, pixelsPerUnit_};
    }

    void fill(const Rect& area, Color color);
    // Stretches some pixels of the material's texture over an area.
    void picture(Material material, Rect area, Rect pixels, Color tint);
    // The corners go round a shape, all of which can be seen from the first.
    void polygon(const Material& material, std::span<const Corner> corners, Color tint);

    bool shows(const Rect& area) const { return toPixels_.apply(area).intersects(shown_); }
    // Pixels of the target to the design unit, whatever the node's own scale.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The nearest height that lies between two rows of pixels.
    float snapHeight(float y) const;

private:
    void emit(const Material& material, std::span<const Corner> corners, Color premultiplied);

    Batch& batch_;
    Transform toPixels_;
    Size target_;
    Rect shown_;
    float pixelsPerUnit_;
};

}  // namespace engine
