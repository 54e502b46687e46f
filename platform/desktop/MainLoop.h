// Runs the game in its window until it ends: the mouse is the finger, Escape the back key, and a
// window without the focus is in the background. Between steps the process sleeps.
#pragma once

#include <chrono>
#include <optional>

#include "desktop/Window.h"
#include "engine/core/Engine.h"

union SDL_Event;

namespace gorvel {

class MainLoop {
public:
    MainLoop(Window& window, engine::Engine& engine, engine::Application& application)
        : window_(window), engine_(engine), application_(application) {}

    // Returns when the game ends itself, also after a closed window, or when the process is told to stop.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void sleepAndHandleEvents();
    void handle(const SDL_Event& event);
    void handleWindowEvent(int what);
    void setInBackground(bool inBackground);
    void openAccelerometer();
    engine::Point locationOf(int x, int y) const;

    Window& window_;
    engine::Engine& engine_;
    engine::Application& application_;
    Clock::time_point lastAdvance_;
    std::optional<Clock::time_point> resizedAt_;
    bool inBackground_ = false;
    bool needsDrawing_ = true;
    bool lookedForAccelerometer_ = false;
};

}  // namespace gorvel
