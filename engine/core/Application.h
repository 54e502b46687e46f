// The two things that an engine is made with: the game it runs, and the device it runs on.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

// Bits per pixel asked of the GL context.
struct GLContextAttrs {
    int red;
    int green;
    int blue;
    int alpha;
    int depth;
    int stencil;
};

class Application {
public:
    virtual ~Application() = default;

    // Asked before there is a window or an engine.
    virtual GLContextAttrs initGLContextAttrs() = 0;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // The player asked to close the game. It ends when the director does, which the game may put off.
    virtual void applicationQuitRequested() = 0;
};

class Device {
public:
    virtual ~Device() = default;

    // The frame in pixels at launch. Its shape holds for the whole run.
    virtual Size frameSize() const = 0;
    // Where in the drawing surface the frame is now, in pixels from the lower left.
    virtual Rect viewport() const = 0;
    // Makes a GL context current; called before the first drawing of any kind.
    virtual void prepareToDraw() = 0;

    virtual void openUrl(const std::string& url) = 0;
    virtual void showMessageBox(const std::string& title, const std::string& text) = 0;
};

}  // namespace engine
