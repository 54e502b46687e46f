#pragma once

#include <cmath>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace assets {

constexpr int sampleRate = 44100;

// Stereo frames, left and right, with full scale at 1.
using Samples = std::vector<glm::vec2>;

inline std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

inline float gainOf(float decibels) {
    return std::pow(10.f, decibels / 20);
}

// Lengthens the mix as needed.
void addTo(Samples& mix, const Samples& sound, std::size_t start, float gain);

// Cuts a piece to the length of its loop; what rings on past the end is heard over the beginning.
void wrapAround(Samples& sound, std::size_t length);

// Drops what is too faint to hear from both ends.
void trimSilence(Samples& sound);
void fadeOut(Samples& sound, std::size_t frames);

float peakOf(const Samples& sound);

// In LUFS: of a whole piece, and of the loudest 0.4 s of an effect.
float overallLoudness(const Samples& sound);
float greatestLoudness(const Samples& sound);

// With the header that tells a decoder exactly where the sound starts and ends.
std::string encodeMp3(const Samples& sound);

}  // namespace assets
