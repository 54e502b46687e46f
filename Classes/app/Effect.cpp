/*
 * Builds a shader from a file and keeps its source, so that the same program can be set up again
 * whenever the renderer is recreated.
 */
#include "Classes/app/Effect.h"

namespace gorvel {

Effect::Effect()
    : rendererListener(events().listen(rendererRecreatedEvent, -1, [this] {
          // Null until a source has been read; a renderer recreated before then has nothing to
          // restore.
          if (glProgramState) glProgramState->init(fragmentSource);
      })) {}

Effect::~Effect() {
    events().remove(rendererListener);
}

bool Effect::initGLProgramState(std::string_view fragmentFile) {
    const auto source = files().read(fragmentFile);
    if (!source) return false;
    fragmentSource = *source;
    glProgramState = Program::create(fragmentSource);
    return glProgramState.get() != nullptr;
}

}  // namespace gorvel
