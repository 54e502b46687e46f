#include "desktop/MainLoop.h"

#include <SDL.h>

#include <cmath>

namespace gorvel {

using namespace engine;
using namespace std::chrono_literals;

namespace {
// The window is given its shape back only once the player has stopped dragging its edge.
constexpr auto resizeSettles = 400ms;
constexpr int backgroundSleepMilliseconds = 250;
}  // namespace

void MainLoop::run() {
    // A closed window is the player's quit, which the game may put off, and SDL_QUIT a signal's.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    lastAdvance_ = Clock::now();
    while (!engine_.director.hasEnded()) {
        if (std::exchange(needsDrawing_, false)) {
            engine_.draw();
            window_.present();
        }
        sleepAndHandleEvents();

        const auto now = Clock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(lastAdvance_, now);
        if (engine_.advance(elapsed.count()) > 0) needsDrawing_ = true;

        if (resizedAt_ && now - *resizedAt_ > resizeSettles) {
            resizedAt_.reset();
            window_.fitToFrame();
        }
        if (engine_.input.isAccelerometerEnabled()) openAccelerometer();
    }
}

void MainLoop::sleepAndHandleEvents() {
    const std::chrono::duration<double> sinceAdvance = Clock::now() - lastAdvance_;
    const auto untilStep =
        static_cast<int>(std::floor((engine_.secondsToNextStep() - sinceAdvance.count()) * 1000));
    const int timeout = engine_.director.isAnimating() ? std::max(untilStep, 0) : backgroundSleepMilliseconds;

    SDL_Event event;
    for (int pending = SDL_WaitEventTimeout(&event, timeout); pending; pending = SDL_PollEvent(&event)) {
        engine_.frame([&] { handle(event); });
    }
}

void MainLoop::handle(const SDL_Event& event) {
    Input& input = engine_.input;
    switch (event.type) {
        // SIGTERM or SIGINT: the process is to stop now, and can only try once more to save.
        case SDL_QUIT: engine_.director.end(); break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            setInBackground(false);
            input.touchDown(locationOf(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: input.touchMove(locationOf(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.touchUp(locationOf(event.button.x, event.button.y));
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE && !inBackground_) input.keyReleased(KeyCode::back);
            break;
        case SDL_SENSORUPDATE: {
            // The sensor reports the force that holds the device up; the game wants the pull of gravity.
            const auto inG = [&](int axis) { return -event.sensor.data[axis] / SDL_STANDARD_GRAVITY; };
            input.accelerated({inG(0), inG(1), inG(2)});
            break;
        }
        case SDL_RENDER_DEVICE_RESET:
            if (window_.createContext()) engine_.recreateRenderer();
            break;
        default: break;
    }
}

void MainLoop::handleWindowEvent(int what) {
    switch (what) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: setInBackground(false); break;
        case SDL_WINDOWEVENT_RESIZED: resizedAt_ = Clock::now(); break;
        case SDL_WINDOWEVENT_CLOSE: application_.applicationQuitRequested(); break;
        default: break;
    }
    needsDrawing_ = true;
}

void MainLoop::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (inBackground) {
        engine_.input.touchCancel();
        application_.applicationDidEnterBackground();
    } else {
        // The time away is not caught up.
        lastAdvance_ = Clock::now();
        application_.applicationWillEnterForeground();
    }
}

void MainLoop::openAccelerometer() {
    if (std::exchange(lookedForAccelerometer_, true) || SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int sensor = 0; sensor < SDL_NumSensors(); ++sensor) {
        if (SDL_SensorGetDeviceType(sensor) == SDL_SENSOR_ACCEL && SDL_SensorOpen(sensor)) return;
    }
    // While it is on, SDL wakes every millisecond to poll.
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

Point MainLoop::locationOf(int x, int y) const {
    const Point fraction = window_.toFrameFraction(x, y);
    return engine_.director.visibleRect().at(fraction.x, fraction.y);
}

}  // namespace gorvel
