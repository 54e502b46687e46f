// Preloaded into a program, this ends it as soon as its first frame has been drawn.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <unistd.h>

extern "C" void SDL_GL_SwapWindow(SDL_Window*) {
    glFinish();
    _exit(0);
}
