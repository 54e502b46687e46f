// The engine owns the game's services and turns what the host reports into frames.
//
// A frame is one step or one input event. What it writes to the store is committed together, the
// scene that it asked for takes over, and only then are the nodes that it removed destroyed.
// There is one engine at a time; the free functions at the end reach its services.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Events.h"
#include "engine/core/MainQueue.h"
#include "engine/core/StepClock.h"
#include "engine/core/WorkerQueue.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

class Renderer;

class Engine {
public:
    // The host keeps these alive for longer than the engine.
    struct Services {
        Device& device;
        World& world;
        Files& files;
        KeyValueStore& saved;
        Audio& audio;
    };

    explicit Engine(Services services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();

    template <class Work>
    void frame(Work&& work) {
        beginFrame();
        work();
        endFrame();
    }

    void step();
    // Takes the steps that this much real time brings due, and tells how many.
    int advance(double elapsedSeconds);
    double secondsToNextStep() const { return clock_.secondsToNextStep(); }

    void draw();
    // To be called once a new GL context has replaced a lost one.
    void recreateRenderer();

    template <class T>
    T& shared() {
        for (const auto& [type, instance] : shared_) {
            if (type == typeid(T)) return *static_cast<T*>(instance.get());
        }
        auto instance = std::make_shared<T>();
        shared_.emplace_back(typeid(T), instance);
        return *instance;
    }

    const Services services;
    HttpClient http;
    MainQueue mainQueue;
    WorkerQueue workers;
    Events events;
    TextureCache textures;
    Director director;
    Input input;

    Renderer& renderer();

private:
    void beginFrame();
    void endFrame();

    StepClock clock_;
    std::unique_ptr<Renderer> renderer_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> shared_;
    int frameDepth_ = 0;
};

inline Device& device() {
    return Engine::current().services.device;
}
inline World& world() {
    return Engine::current().services.world;
}
inline Files& files() {
    return Engine::current().services.files;
}
inline KeyValueStore& saved() {
    return Engine::current().services.saved;
}
inline Audio& audio() {
    return Engine::current().services.audio;
}
inline HttpClient& http() {
    return Engine::current().http;
}
inline Events& events() {
    return Engine::current().events;
}
inline TextureCache& textures() {
    return Engine::current().textures;
}
inline Director& director() {
    return Engine::current().director;
}
inline Input& input() {
    return Engine::current().input;
}

// The part of the design area that the frame shows.
inline Rect screen() {
    return director().visibleRect();
}

// The one T, made on first use; it lives as long as the engine.
template <class T>
T& shared() {
    return Engine::current().shared<T>();
}

// Safe on any thread. Without an engine the task is dropped.
void runOnMainThread(std::function<void()> task, double delaySeconds = 0);

struct DecodedImage {
    std::string bytes;
    std::optional<Image> image;  // What decodeImage() gives.
};

// Decodes a picture on the engine's worker, so that no frame waits for it, and hands it over with its
// bytes at the start of a later step.
void decodeInBackground(std::string bytes, int largestSide, std::function<void(DecodedImage&)> completion);

}  // namespace engine
