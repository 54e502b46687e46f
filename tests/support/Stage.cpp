#include "support/Stage.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Renderer.h"

using namespace engine;

#ifdef __SANITIZE_ADDRESS__
// Keeps the GL driver loaded to the end. Once unloaded, all that its globals hold would count as leaked.
extern "C" int dlclose(void*) {
    return 0;
}

// The leak checker's own record of the threads' dynamic TLS, which is the GL driver's, can hold
// garbage with this toolchain, and its tracer then crashes as the program ends, after every test has
// passed. Which program it strikes turns on the layout of the heap. That TLS is left untracked.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace {

int stepsIn(Seconds duration) {
    // Rounds to the nearest step, since a quotient such as 5.9999 has to count as 6 steps, not 5.
    return static_cast<int>(std::lround(duration.count() / stepSeconds));
}

void requireSound(std::string_view file) {
    // It is enough to log this: the stage keeps the error and fails the test at its end unless the
    // test takes it.
    if (!files().exists(file)) logError("Missing sound: {}", file);
}

[[noreturn]] void giveUp(const std::string& reason) {
    fmt::print(stderr, "{}\n", reason);
    std::abort();
}

}  // namespace

std::tm SteppedWorld::localTime() {
    const auto seconds = static_cast<std::time_t>(time);
    std::tm local{};
    // Gives UTC whatever the time zone of the machine, so dates come out the same everywhere.
    gmtime_r(&seconds, &local);
    return local;
}

void RecordingAudio::playMusic(std::string_view file) {
    requireSound(file);
    SilentAudio::playMusic(file);
}

EffectId RecordingAudio::playEffect(std::string_view file) {
    requireSound(file);
    effects.emplace_back(file);
    return SilentAudio::playEffect(file);
}

void TestDevice::prepareToDraw() {
    if (window) return;
    // SDL reads this when its video starts, so it has to be set before the window opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto opened = gorvel::Window::open({frame_});
    if (!opened.window) giveUp(opened.error);
    window = std::move(opened.window);
}

Stage::Stage(Size frame, unsigned seed) : device(frame) {
    previousSink_ = setLogSink([this](LogLevel level, std::string_view line) {
        log.emplace_back(line);
        if (level == LogLevel::error) errors_.emplace_back(line);
    });
    world.generator.seed(seed);
    startEngine();
}

Stage::~Stage() {
    // The engine stops while the sink is still in place, so what it logs on the way out is
    // recorded too. The sink holds a pointer to this stage and must be gone before the members
    // are.
    stopEngine();
    setLogSink(std::move(previousSink_));
    for (const std::string& error : errors_) ADD_FAILURE() << "Logged error: " << error;
}

void Stage::startEngine() {
    auto opened = KeyValueStore::open(folder.path());
    if (!opened.store) giveUp(opened.error);
    store = std::move(opened.store);
    audio = std::make_unique<RecordingAudio>();
    files = std::make_unique<Files>(GORVEL_RESOURCES, folder / "pictures");
    files->setSearchPaths({"IPADNormal"});
    engine = std::make_unique<Engine>(Engine::Services{device, world, *files, *store, *audio});
}

void Stage::stopEngine() {
    // The engine was given the store by reference, so it goes first. Files and audio stay until
    // startEngine replaces them, so a restart has to call this before that.
    engine.reset();
    store.reset();
}

void Stage::step() {
    // The clock moves on even while the director is not animating, when the engine itself takes no
    // step.
    world.time += stepSeconds;
    if (!engine->director.isAnimating()) return;
    if (waitsForReplies && !engine->http.idle()) engine->http.waitUntilIdle(20s);
    if (!engine->workers.idle()) engine->workers.waitUntilIdle(20s);
    engine->step();
}

void Stage::run(Seconds duration) {
    for (int left = stepsIn(duration); left > 0; --left) step();
}

bool Stage::runUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is checked before the first step and again after the last. With a limit of 3
    // steps it is checked up to 4 times, and with none it is still checked once.
    for (int left = stepsIn(limit); !condition(); --left) {
        if (left == 0) return false;
        step();
    }
    return true;
}

void Stage::press(Point point) {
    // Kept for lift, which takes no point and releases where the finger was last.
    finger_ = point;
    inFrame([&] { input().touchDown(point); });
}

void Stage::moveFinger(Point point) {
    finger_ = point;
    inFrame([&] { input().touchMove(point); });
}

void Stage::lift() {
    inFrame([&] { input().touchUp(finger_); });
}

void Stage::tap(Point point) {
    press(point);
    // Lets the engine see the finger down for a step before it is lifted.
    step();
    lift();
    step();
}

void Stage::drag(Point from, Point to, Seconds duration) {
    press(from);
    const int steps = std::max(stepsIn(duration), 1);
    for (int i = 1; i <= steps; ++i) {
        step();
        // Over 4 steps from x 0 to x 100, the finger moves to 25, 50, 75 and 100. There is at
        // least one step, so even a drag of no duration reaches its end.
        moveFinger(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    lift();
    step();
}

void Stage::pressBack() {
    inFrame([] { input().keyReleased(KeyCode::back); });
    step();
}

Image Stage::render() {
    engine->draw();
    return engine->renderer().readFrame();
}
