#include <SDL.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

void logNoDevice() {
    logInfo("no sound device, playing silently: {}", SDL_GetError());
}

// Answers the game's questions from its own state and passes every order on to a thread that owns the
// mixer, so that opening the device and decoding sounds never hold up a frame.
class DeviceAudio final : public SilentAudio {
public:
    explicit DeviceAudio(const Files& files) : files_(files) {}

    ~DeviceAudio() override {
        thread_.request_stop();
        thread_.join();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(std::string_view file) override {
        SilentAudio::playMusic(file);
        if (const auto* path = find(file)) {
            post([path](Mixer& mixer) { mixer.playMusic(*path); });
        } else {
            post(&Mixer::stopMusic);
        }
    }

    void stopMusic() override {
        SilentAudio::stopMusic();
        post(&Mixer::stopMusic);
    }

    void pauseMusic() override {
        SilentAudio::pauseMusic();
        post(&Mixer::pauseMusic);
    }

    void resumeMusic() override {
        SilentAudio::resumeMusic();
        post(&Mixer::resumeMusic);
    }

    void preloadEffect(std::string_view file) override {
        if (const auto* path = find(file)) post([path](Mixer& mixer) { mixer.preloadEffect(*path); });
    }

    EffectId playEffect(std::string_view file) override {
        const EffectId effect = SilentAudio::playEffect(file);
        if (const auto* path = find(file)) post([=](Mixer& mixer) { mixer.playEffect(*path, effect); });
        return effect;
    }

    void stopEffect(EffectId effect) override {
        post([effect](Mixer& mixer) { mixer.stopEffect(effect); });
    }

    void stopAllEffects() override { post(&Mixer::stopAllEffects); }
    void pauseAllEffects() override { post(&Mixer::pauseAllEffects); }
    void resumeAllEffects() override { post(&Mixer::resumeAllEffects); }

    void setMusicVolume(float volume) override {
        SilentAudio::setMusicVolume(volume);
        post([level = musicVolume()](Mixer& mixer) { mixer.setMusicVolume(level); });
    }

    void setEffectsVolume(float volume) override {
        SilentAudio::setEffectsVolume(volume);
        post([level = effectsVolume()](Mixer& mixer) { mixer.setEffectsVolume(level); });
    }

private:
    // Each captures no more than two words, which std::function holds without allocating.
    using Order = std::function<void(Mixer&)>;

    // Null for a missing file. A path never changes once it is found, so the thread may read it.
    const std::filesystem::path* find(std::string_view file) {
        auto entry = paths_.find(file);
        if (entry == paths_.end()) {
            entry = paths_.emplace(file, files_.fullPath(file)).first;
            if (entry->second.empty()) logError("cannot play \"{}\": no such file", file);
        }
        return entry->second.empty() ? nullptr : &entry->second;
    }

    void post(Order order) {
        const std::lock_guard lock(mutex_);
        orders_.push_back(std::move(order));
        posted_.notify_one();
    }

    // False when there are none left and the thread is to stop.
    bool takeOrders(std::vector<Order>& orders, const std::stop_token& stop) {
        orders.clear();
        std::unique_lock lock(mutex_);
        posted_.wait(lock, stop, [this] { return !orders_.empty(); });
        orders.swap(orders_);
        return !orders.empty();
    }

    void run(const std::stop_token& stop) {
        serve(stop);
        SDL_TLSCleanup();  // SDL frees its per-thread error text only for threads of its own.
    }

    void serve(const std::stop_token& stop) {
        const std::unique_ptr<Mixer> mixer = Mixer::open();
        if (!mixer) logNoDevice();
        for (std::vector<Order> orders; takeOrders(orders, stop);) {
            if (!mixer) continue;
            for (const Order& order : orders) order(*mixer);
        }
    }

    const Files& files_;
    std::map<std::string, std::filesystem::path, std::less<>> paths_;

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::vector<Order> orders_;
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

}  // namespace

// Choosing a driver shares state with the rest of SDL, so that much stays on the calling thread.
std::unique_ptr<Audio> openAudio(const Files& files) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return std::make_unique<DeviceAudio>(files);
    logNoDevice();
    return std::make_unique<SilentAudio>();
}

}  // namespace engine
