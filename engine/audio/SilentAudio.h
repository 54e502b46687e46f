#pragma once

#include <string>

#include "engine/audio/Audio.h"

namespace engine {

// Keeps the state that the game can ask about, and makes no sound.
// Whatever does make sound, or records it, builds on this.
class SilentAudio : public Audio {
public:
    void playMusic(std::string_view file) override;
    void stopMusic() override { music_.clear(); }
    void pauseMusic() override { musicPaused_ = true; }
    void resumeMusic() override { musicPaused_ = false; }
    bool isMusicPlaying() const override { return !music_.empty() && !musicPaused_; }

    void preloadEffect(std::string_view) override {}
    EffectId playEffect(std::string_view) override { return ++lastEffect_; }
    void stopEffect(EffectId) override {}
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}

    void setMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;
    float musicVolume() const override { return musicVolume_; }
    float effectsVolume() const override { return effectsVolume_; }

    // The track that is playing or paused; empty when there is none.
    const std::string& music() const { return music_; }

private:
    std::string music_;
    bool musicPaused_ = false;
    EffectId lastEffect_ = 0;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace engine
