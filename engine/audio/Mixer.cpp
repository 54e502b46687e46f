#include "engine/audio/Mixer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The rate of the sound files. The mixer keeps to it whatever the device's own, and SDL converts the
// finished mix: a track that is resampled by itself clicks where it loops.
constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int framesPerBuffer = 512;  // 12 ms, less than a frame of the game.

constexpr int everyChannel = -1;
constexpr int forEver = -1;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void logUnplayable(const std::filesystem::path& file) {
    logErrorOnce("cannot play \"{}\": {}", file.string(), Mix_GetError());
}

}  // namespace

// A track, decoded from its file as it plays. Destroying it stops it.
struct Mixer::Music {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
};

std::unique_ptr<Mixer> Mixer::open() {
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, framesPerBuffer, nullptr, 0) != 0)
        return nullptr;
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::Mixer() {
    Mix_AllocateChannels(channelCount);
    setMusicVolume(1);
    setEffectsVolume(1);
}

Mixer::~Mixer() {
    stopMusic();
    for (const auto& [file, chunk] : effects_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::playMusic(const std::filesystem::path& file) {
    music_ = std::make_unique<Music>();
    music_->stream.reset(Mix_LoadMUS(file.c_str()));
    if (!music_->stream || Mix_PlayMusic(music_->stream.get(), forEver) != 0) logUnplayable(file);
}

void Mixer::stopMusic() {
    music_.reset();
}

void Mixer::pauseMusic() {
    Mix_PauseMusic();
}

void Mixer::resumeMusic() {
    Mix_ResumeMusic();
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

void Mixer::playEffect(const std::filesystem::path& file, EffectId effect) {
    Mix_Chunk* chunk = decoded(file);
    if (!chunk) return;

    int channel = Mix_GroupAvailable(everyChannel);
    if (channel < 0) {
        // The newest effect answers what the player just did, so the oldest makes way.
        channel = static_cast<int>(std::ranges::min_element(lastOnChannel_) - lastOnChannel_.begin());
    }
    Mix_PlayChannel(channel, chunk, 0);
    lastOnChannel_[channel] = effect;
}

void Mixer::stopEffect(EffectId effect) {
    for (int channel = 0; channel < channelCount; ++channel) {
        if (lastOnChannel_[channel] == effect) Mix_HaltChannel(channel);
    }
}

void Mixer::stopAllEffects() {
    Mix_HaltChannel(everyChannel);
}

void Mixer::pauseAllEffects() {
    Mix_Pause(everyChannel);
}

void Mixer::resumeAllEffects() {
    Mix_Resume(everyChannel);
}

void Mixer::setEffectsVolume(float volume) {
    Mix_Volume(everyChannel, mixerVolume(volume));
}

Mix_Chunk* Mixer::decoded(const std::filesystem::path& file) {
    const auto [entry, isNew] = effects_.try_emplace(file);
    if (isNew) {
        entry->second = Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE);
        if (!entry->second) logUnplayable(file);
    }
    return entry->second;
}

}  // namespace engine
