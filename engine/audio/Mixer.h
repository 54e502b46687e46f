#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/audio/Audio.h"

struct Mix_Chunk;

namespace engine {

// The open sound device, on SDL2_mixer. Any call may wait for the device or the disk.
class Mixer {
public:
    // Null when there is no device. SDL's audio must have been initialised.
    static std::unique_ptr<Mixer> open();

    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void playMusic(const std::filesystem::path& file);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(float volume);

    void preloadEffect(const std::filesystem::path& file) { decoded(file); }
    void playEffect(const std::filesystem::path& file, EffectId effect);
    void stopEffect(EffectId effect);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float volume);

private:
    static constexpr int channelCount = 32;
    struct Music;

    Mixer();

    // Null for a file that cannot be decoded.
    Mix_Chunk* decoded(const std::filesystem::path& file);

    std::unique_ptr<Music> music_;
    std::map<std::filesystem::path, Mix_Chunk*> effects_;
    std::array<EffectId, channelCount> lastOnChannel_{};
};

}  // namespace engine
