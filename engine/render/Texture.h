// A picture for drawing. It reaches the GL context when it is first drawn, so building and stepping
// a scene needs none.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/GlObject.h"
#include "engine/render/Image.h"

namespace engine {

class Texture : public RefCounted {
public:
    using Reload = std::function<std::optional<Image>()>;

    static Texture* create(Image image) { return engine::create<Texture>(std::move(image)); }
    // With a way to get the pixels back after a lost context, they are not kept in memory.
    bool init(Image image, std::string file = {}, Reload reload = {});

    // In pixels.
    Size size() const { return size_; }
    std::size_t bytes() const { return bytes_; }
    const std::string& file() const { return file_; }

    // The box around all that is not transparent, in pixels from the top left.
    const Rect& inkedPixels() const { return inked_; }
    bool isOpaque() const { return opaque_; }
    // The premultiplied colour of a picture that has only one.
    std::optional<Color> flatColor() const { return flatColor_; }

    // Copies a patch into a texture that was made from memory.
    void paste(const Image& patch, int x, int y);

    // Makes it the current GL texture.
    void bind();

private:
    void survey();
    void upload();

    Image image_;
    Size size_;
    std::size_t bytes_ = 0;
    std::string file_;
    Reload reload_;
    Rect inked_;
    bool opaque_ = false;
    std::optional<Color> flatColor_;
    GlObject texture_;
};

}  // namespace engine
