#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Files;

// Names one playing of an effect. Ids are not reused, so a stale one is harmless.
using EffectId = unsigned;

// One music track and any number of overlapping effects. Main thread only.
//
// A pause holds what is playing at that moment; whatever is started afterwards is heard.
// A sound that is missing or cannot be decoded is logged once and stays silent.
class Audio {
public:
    virtual ~Audio() = default;

    // Loops the track without a gap, from its start, in place of the current one.
    virtual void playMusic(std::string_view file) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // False while the track is paused.
    virtual bool isMusicPlaying() const = 0;

    // Decodes an effect ahead of its first playing.
    virtual void preloadEffect(std::string_view file) = 0;
    virtual EffectId playEffect(std::string_view file) = 0;
    virtual void stopEffect(EffectId effect) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;

    // Volumes are kept within 0..1, start at 1, and apply to what is already playing too.
    virtual void setMusicVolume(float volume) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float musicVolume() const = 0;
    virtual float effectsVolume() const = 0;
};

// Sound through the machine's device, or silence where there is none. Returns at once: the device
// opens in the background. `files` must outlive the result.
std::unique_ptr<Audio> openAudio(const Files& files);

}  // namespace engine
