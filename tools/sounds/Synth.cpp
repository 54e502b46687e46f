/*
 * Computes a voice frame by frame: the pitch at that moment drives either a sum of harmonics or a
 * filtered noise, and the level curve scales the result. Both channels get the same value. Phase
 * and filter state carry over from one frame to the next, so frames must be made in order. The
 * release fade is applied to the finished sound.
 */
#include "sounds/Synth.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace assets {
namespace {

constexpr double fullTurn = 2 * std::numbers::pi;

// Waves are summed from their harmonics up to here, which keeps them mellow and free of aliasing.
constexpr double highestHarmonic = 6000;
constexpr int mostHarmonics = 24;

// Glides by ratio, so that equal times cover equal intervals. With 200, 400 and 800 Hz over 2 s,
// time .5 is place .5, giving 200 * 2^.5 = 283 Hz. A single pitch is held; an empty list is not
// allowed.
double pitchAt(const Voice& voice, double time) {
    const std::size_t last = voice.pitches.size() - 1;
    const double place = time / voice.seconds * static_cast<double>(last);
    const auto index = std::min(static_cast<std::size_t>(place), last);
    const double from = voice.pitches[index], to = voice.pitches[std::min(index + 1, last)];
    const double vibrato = voice.vibratoSemitones * std::sin(fullTurn * voice.vibratoRate * time);
    return from * std::pow(to / from, place - static_cast<double>(index)) * std::exp2(vibrato / 12);
}

// Rises in a straight line during the attack, then falls exponentially: one decay time later,
// exp(-1) leaves 37%.
double levelAt(const Voice& voice, double time) {
    const double tremolo = 1 - voice.tremoloDepth * (1 - std::cos(fullTurn * voice.tremoloRate * time)) / 2;
    if (time < voice.attack) return tremolo * time / voice.attack;
    return voice.decay > 0 ? tremolo * std::exp((voice.attack - time) / voice.decay) : tremolo;
}

double toneAt(Voice::Wave wave, double phase, double pitch) {
    double sum = std::sin(phase);
    if (wave == Voice::Wave::Sine) return sum;
    // A saw has every harmonic, a square and a triangle only the odd ones.
    const int step = wave == Voice::Wave::Saw ? 1 : 2;
    for (int n = 1 + step; n <= mostHarmonics && n * pitch < highestHarmonic; n += step) {
        const double weight = wave == Voice::Wave::Triangle ? (n % 4 == 1 ? 1. : -1.) / (n * n) : 1. / n;
        // The taper reaches zero at the limit, so harmonics do not click in or out during a glide.
        // At 1000 Hz the third is halved.
        sum += weight * (1 - n * pitch / highestHarmonic) * std::sin(n * phase);
    }
    return sum;
}

// White noise through a state-variable band-pass filter, which stays stable while its pitch sweeps.
class NoiseBand {
public:
    NoiseBand(unsigned seed, double focus) : random_(seed), damping_(1 / focus) {}

    double next(double pitch) {
        const double white = static_cast<double>(random_()) / std::mt19937::max() * 2 - 1;
        // The cap keeps the tangent finite, as it grows without bound towards half the sample
        // rate.
        const double tuning = std::tan(std::numbers::pi * std::min(pitch / sampleRate, .45));
        const double band = (band_ + tuning * (white - low_)) / (1 + tuning * (tuning + damping_));
        low_ += 2 * tuning * band;
        band_ = 2 * band - band_;
        // About as strong as a tone, whatever share of the noise the band lets through.
        return band * std::sqrt(damping_ / tuning);
    }

private:
    std::mt19937 random_;
    double damping_, band_ = 0, low_ = 0;
};

}  // namespace

Samples synthesise(const Voice& voice, unsigned seed) {
    Samples sound(framesIn(voice.seconds));
    NoiseBand noise(seed, voice.focus);
    double phase = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        const double pitch = pitchAt(voice, time);
        const double value =
            voice.wave == Voice::Wave::Noise ? noise.next(pitch) : toneAt(voice.wave, phase, pitch);
        sound[i] = glm::vec2(static_cast<float>(value * levelAt(voice, time)));
        // Summed step by step instead of taken from pitch times time, which would make the phase
        // jump when the pitch changes.
        phase += fullTurn * pitch / sampleRate;
    }
    fadeOut(sound, framesIn(voice.release));
    return sound;
}

}  // namespace assets
