// The real engine on a stepped clock, a seeded random source and a temporary save folder, with a
// finger to touch it and a way to see what it draws.
#pragma once

#include <chrono>
#include <functional>
#include <random>

#include "desktop/Window.h"
#include "engine/Toolkit.h"
#include "engine/audio/SilentAudio.h"
#include "support/TempDir.h"

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

// Its local time is UTC. It starts at noon on Tuesday, 10 March 2026.
class SteppedWorld : public engine::World {
public:
    double now() override { return time; }
    std::tm localTime() override;
    std::uint32_t random() override { return static_cast<std::uint32_t>(generator()); }

    double time = 1773144000;
    std::mt19937 generator;
};

class RecordingAudio : public engine::SilentAudio {
public:
    void playMusic(std::string_view file) override;
    engine::EffectId playEffect(std::string_view file) override;
    void pauseAllEffects() override { effectsHeld = true; }
    void resumeAllEffects() override { effectsHeld = false; }

    // Every effect played so far, oldest first.
    std::vector<std::string> effects;
    bool effectsHeld = false;
};

// Opens its window, off screen, only when something is drawn.
class TestDevice : public engine::Device {
public:
    explicit TestDevice(engine::Size frame) : frame_(frame) {}

    engine::Size frameSize() const override { return frame_; }
    engine::Rect viewport() const override { return {{}, frame_}; }
    void prepareToDraw() override;
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void showMessageBox(const std::string& title, const std::string& text) override {
        messageBoxes.push_back(title + ": " + text);
    }

    std::vector<std::string> openedUrls;
    std::vector<std::string> messageBoxes;
    std::unique_ptr<gorvel::Window> window;

private:
    engine::Size frame_;
};

class Stage {
public:
    explicit Stage(engine::Size frame = {768, 1212}, unsigned seed = 1);
    virtual ~Stage();

    // Time. A step first waits for the work under way away from the main thread and, unless told
    // otherwise, for the replies to all requests under way.
    void step();
    void run(Seconds duration);
    // False when the time ran out first.
    bool runUntil(const std::function<bool()>& condition, Seconds limit);
    bool waitsForReplies = true;

    // The finger, in design coordinates. The first three take no time.
    void press(engine::Point point);
    void moveFinger(engine::Point point);
    void lift();
    void tap(engine::Point point);
    void drag(engine::Point from, engine::Point to, Seconds duration = 0.1s);
    void pressBack();

    // Calls into the game as an event would: a scene that it asks for has taken over on return.
    void inFrame(const std::function<void()>& work) { engine->frame(work); }

    engine::Image render();

    // Each logged error fails the test at its end, unless it has been taken.
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }
    // Every line logged so far.
    std::vector<std::string> log;

    TempDir folder;
    TestDevice device;
    SteppedWorld world;
    std::unique_ptr<RecordingAudio> audio;
    std::unique_ptr<engine::Files> files;
    std::unique_ptr<engine::KeyValueStore> store;
    std::unique_ptr<engine::Engine> engine;

protected:
    // As a new process on the same save folder would.
    void startEngine();
    void stopEngine();

private:
    std::vector<std::string> errors_;
    engine::LogSink previousSink_;
    engine::Point finger_;
};
