#include "engine/core/Engine.h"

#include <malloc.h>

#include <cassert>
#include <mutex>

#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Only the main thread changes the pointer, so only other threads need the lock to read it.
Engine* currentEngine = nullptr;
std::mutex currentEngineMutex;

void setCurrent(Engine* engine) {
    const std::lock_guard lock(currentEngineMutex);
    currentEngine = engine;
}
}  // namespace

Engine::Engine(Services services)
    : services(services), textures(services.files), director(services.device.frameSize()), input(director) {
    assert(!currentEngine);
    setCurrent(this);
    // The store calls this in the middle of a commit, so the game hears of it at the next step.
    services.saved.setFailureListener([this](bool failing) {
        mainQueue.post([this, failing] { events.dispatch(failing ? saveFailedEvent : saveResumedEvent); });
    });
#ifdef __GLIBC__
    // Left to itself, the allocator soon takes pictures from its heap, and then never gives them back.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
#endif
}

// Nodes and the game's singletons may still use the services as they go.
Engine::~Engine() {
    http.dropAll();
    workers.dropAll();
    mainQueue.clear();
    director.clear();
    drainAutoreleasePool();
    while (!shared_.empty()) {
        const std::shared_ptr<void> last = std::move(shared_.back().second);
        shared_.pop_back();
    }
    drainAutoreleasePool();
    services.saved.setFailureListener({});
    setCurrent(nullptr);
}

Engine& Engine::current() {
    assert(currentEngine);
    return *currentEngine;
}

void Engine::step() {
    frame([this] {
        // First, so that only the work that was under way when the step began may end in it.
        workers.deliver();
        mainQueue.runDue(stepSeconds);
        http.deliver();
        director.step();
    });
}

int Engine::advance(double elapsedSeconds) {
    const int steps = director.isAnimating() ? clock_.stepsDue(elapsedSeconds) : 0;
    for (int i = 0; i < steps; ++i) step();
    return steps;
}

void Engine::draw() {
    renderer().drawFrame(director.stage(), director.visibleRect(), services.device.viewport());
}

Renderer& Engine::renderer() {
    if (!renderer_) {
        services.device.prepareToDraw();
        renderer_ = std::make_unique<Renderer>();
    }
    return *renderer_;
}

void Engine::recreateRenderer() {
    GlObject::forgetAll();
    renderer_.reset();
    frame([this] { events.dispatch(rendererRecreatedEvent); });
}

void Engine::beginFrame() {
    if (frameDepth_++ == 0) services.saved.beginFrame();
}

void Engine::endFrame() {
    if (frameDepth_ == 1) {
        director.changeScene();
        drainAutoreleasePool();
        services.saved.endFrame();
    }
    --frameDepth_;
}

void runOnMainThread(std::function<void()> task, double delaySeconds) {
    const std::lock_guard lock(currentEngineMutex);
    if (currentEngine) currentEngine->mainQueue.post(std::move(task), delaySeconds);
}

void decodeInBackground(std::string bytes, int largestSide, std::function<void(DecodedImage&)> completion) {
    auto decoded = std::make_shared<DecodedImage>(DecodedImage{std::move(bytes), std::nullopt});
    Engine::current().workers.post(
        [decoded, largestSide] { decoded->image = decodeImage(decoded->bytes, largestSide); },
        [decoded, completion = std::move(completion)] { completion(*decoded); });
}

}  // namespace engine
