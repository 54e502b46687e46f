/*
 * Builds a GL program from the shared vertex shader and a given fragment shader, and makes it
 * current on request. create readies the device first, whereas init expects a current context. The
 * attributes have the same locations in every program, so the pointers that Batch sets once serve
 * them all. After a lost context the stored name reads as zero, and use returns false until init
 * has run again.
 */
#include "engine/render/Program.h"

#include <GLES2/gl2.h>

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Vertices arrive in clip space, with the divisor as their third coordinate.
constexpr const char* vertexSource = R"(
attribute vec3 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position.xy, 0.0, a_position.z);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

// GLSL ES has no default precision for floats in a fragment shader, so a source that declares them
// would not compile without this.
constexpr const char* fragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

void attachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // The failure is only logged here; init learns of it when the program does not link.
    if (!compiled) {
        std::array<char, 512> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        logError("A shader does not compile: {}", message.data());
    }
    glAttachShader(program, shader);
    // GL keeps an attached shader until the program lets go of it.
    glDeleteShader(shader);
}

}  // namespace

Program* Program::create(const std::string& fragmentSource) {
    device().prepareToDraw();
    return engine::create<Program>(fragmentSource);
}

bool Program::init(const std::string& fragmentSource) {
    const GLuint name = glCreateProgram();
    program_.reset(name, [](GLuint old) { glDeleteProgram(old); });
    attachShader(name, GL_VERTEX_SHADER, vertexSource);
    attachShader(name, GL_FRAGMENT_SHADER, fragmentPrelude + fragmentSource);
    // Locations take effect at the next link, so they have to be bound before it.
    glBindAttribLocation(name, position, "a_position");
    glBindAttribLocation(name, texCoord, "a_texCoord");
    glBindAttribLocation(name, color, "a_color");
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) return true;
    logError("A shader program does not link");
    program_.reset();
    return false;
}

bool Program::use() const {
    if (program_.name() == 0) return false;
    glUseProgram(program_.name());
    return true;
}

}  // namespace engine
