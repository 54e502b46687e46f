// A node that shows a picture. It is anchored at its centre and as large as its picture.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    // Null when the picture cannot be loaded.
    static Sprite* create(std::string_view file) { return engine::create<Sprite>(file); }
    static Sprite* create(Texture* texture) { return engine::create<Sprite>(texture); }

    Sprite() { setAnchor({0.5, 0.5}); }
    bool init() { return true; }
    bool init(std::string_view file) { return initWithFile(file); }
    bool init(Texture* texture) { return setTexture(texture); }
    bool init(const SpriteFrame& frame) { return setFrame(frame); }
    virtual bool initWithFile(std::string_view file);

    // Each takes the new picture's size. When it cannot be had, the old one stays and the result is false.
    bool setPicture(std::string_view file);
    bool setTexture(Texture* texture);
    bool setFrame(const SpriteFrame& frame);
    // Shows nothing from now on, and keeps its size.
    void dropPicture() { frame_ = {}; }

    Texture* texture() const { return frame_.texture; }
    // The file that the picture came from; empty for one made in memory.
    std::string_view picture() const;

    void setBlend(Blend blend) { blend_ = blend; }
    // Null is the built-in program.
    void setProgram(Program* program) { program_ = program; }

    void draw(Canvas& canvas) override;

protected:
    // Draws only this part of the sprite, given in its own space.
    void drawPart(Canvas& canvas, const Rect& part) const;

private:
    SpriteFrame frame_;
    Blend blend_;
    Ref<Program> program_;
};

}  // namespace engine
