// A shader program: the built-in vertex shader with a fragment shader of one's own, which finds
//
//     varying vec2 v_texCoord;  varying vec4 v_color;  uniform sampler2D u_texture;
//
// and writes a premultiplied colour.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/GlObject.h"

namespace engine {

class Program : public RefCounted {
public:
    enum Attribute : unsigned { position, texCoord, color };

    // Null, with the compiler's words in the log, when the source is wrong.
    static Program* create(const std::string& fragmentSource);
    // Also builds the program anew after the renderer was recreated. Needs a current GL context.
    bool init(const std::string& fragmentSource);

    // Makes it the current GL program; false when it is not built.
    bool use() const;

private:
    GlObject program_;
};

}  // namespace engine
