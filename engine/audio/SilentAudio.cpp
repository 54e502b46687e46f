#include "engine/audio/SilentAudio.h"

#include <algorithm>

namespace engine {
namespace {

// Written so that a NaN comes out as silence.
float withinRange(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

}  // namespace

void SilentAudio::playMusic(std::string_view file) {
    music_ = file;
    musicPaused_ = false;
}

void SilentAudio::setMusicVolume(float volume) {
    musicVolume_ = withinRange(volume);
}

void SilentAudio::setEffectsVolume(float volume) {
    effectsVolume_ = withinRange(volume);
}

}  // namespace engine
