// A fragment shader for a picture, which outlasts the loss of the GL context.
#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class SpriteFromUrl;

class Effect : public RefCounted {
public:
    // Null when the shader cannot be read or built.
    static Effect* create(std::string_view fragmentFile) { return engine::create<Effect>(fragmentFile); }
    Effect();
    bool init(std::string_view fragmentFile) { return initGLProgramState(fragmentFile); }

    bool initGLProgramState(std::string_view fragmentFile);
    // For an effect that depends on its picture.
    virtual void setTarget(SpriteFromUrl*) {}

    Ref<Program> glProgramState;

protected:
    ~Effect() override;

private:
    std::string fragmentSource;
    Events::ListenerId rendererListener;
};

}  // namespace gorvel
