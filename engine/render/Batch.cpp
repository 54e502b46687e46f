/*
 * Queues triangles until the material changes, the room runs out or a caller flushes, and then
 * draws the queue in one call. The material and the cutting-out mode are read only at that moment,
 * so add and setCuttingOut flush before they change either. The constructor needs a current GL
 * context and leaves its buffer bound, with the attributes pointing into it; flush relies on that
 * binding.
 */
#include "engine/render/Batch.h"

#include <GLES2/gl2.h>

#include <cstddef>

namespace engine {

namespace {

// Room for 1024 quads of two triangles each.
constexpr std::size_t capacity = 6 * 1024UL;

constexpr const char* texturedSource = R"(
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; })";

constexpr const char* flatSource = R"(
varying vec4 v_color;
void main() { gl_FragColor = v_color; })";

// A discarded fragment leaves the stencil buffer untouched, so a stencil takes the shape of its
// picture and not of its rectangle.
constexpr const char* cutOutSource = R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    if (texture2D(u_texture, v_texCoord).a < 0.5) discard;
    gl_FragColor = vec4(1.0);
})";

GLenum toGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::zero: return GL_ZERO;
        case BlendFactor::one: return GL_ONE;
        case BlendFactor::oneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::destinationAlpha: return GL_DST_ALPHA;
    }
    return GL_ONE;
}

void describeAttribute(Program::Attribute attribute, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Whole-number types are normalized: a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Batch::Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

Batch::Batch() {
    vertices_.reserve(capacity);
    GLuint name = 0;
    glGenBuffers(1, &name);
    buffer_.reset(name, [](GLuint old) { glDeleteBuffers(1, &old); });
    glBindBuffer(GL_ARRAY_BUFFER, name);
    describeAttribute(Program::position, 3, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(Program::texCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
    describeAttribute(Program::color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, premultipliedColor));
}

void Batch::add(const Material& material, std::span<const Vertex> vertices) {
    if (material != material_ || vertices_.size() + vertices.size() > capacity) flush();
    material_ = material;
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void Batch::setCuttingOut(bool cuttingOut) {
    flush();
    cuttingOut_ = cuttingOut;
}

// The built-in programs are compiled when first needed, which keeps the launch short.
void Batch::useProgram() {
    // A program that is not built falls through to the built-in ones. While cutting out, a
    // material without a texture gets the flat program, as it has no texture alpha to test and all
    // its pixels count.
    if (material_.program && !cuttingOut_ && material_.program->use()) return;
    auto [program, source] = !material_.texture ? std::pair(&flat_, flatSource)
                             : cuttingOut_      ? std::pair(&cutOut_, cutOutSource)
                                                : std::pair(&textured_, texturedSource);
    if (!*program) *program = create<Program>(source);
    if (*program) (*program)->use();
}

void Batch::flush() {
    if (vertices_.empty()) return;
    useProgram();
    if (material_.texture) material_.texture->bind();
    if (material_.blend == replacingBlend) {
        // One times the source plus zero times the target is just the source, so GL need not read
        // the target.
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(toGl(material_.blend.source), toGl(material_.blend.destination));
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

}  // namespace engine
