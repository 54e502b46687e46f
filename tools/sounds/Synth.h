#pragma once

#include "sounds/Samples.h"

namespace assets {

// One synthesised tone, or a band of noise around a pitch.
struct Voice {
    enum class Wave { Sine, Triangle, Square, Saw, Noise };

    Wave wave = Wave::Sine;
    float seconds = 0;
    std::vector<float> pitches;  // in Hz, glided through at even intervals
    float attack = .002f;        // seconds to full level
    float decay = 0;             // seconds for each fall to 37%; 0 holds the level
    float release = .01f;        // seconds of fading at the end
    float vibratoRate = 0, vibratoSemitones = 0;
    float tremoloRate = 0, tremoloDepth = 0;
    float focus = 1;  // the narrowness of a band of noise: its pitch over its width
};

// The same seed gives the same noise.
Samples synthesise(const Voice& voice, unsigned seed);

}  // namespace assets
