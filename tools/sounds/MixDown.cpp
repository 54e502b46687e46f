/*
 * Renders a recipe into finished samples: each layer is synthesised or performed, added at its
 * start times, and the sum is trimmed or looped before its level is set. Loudness is measured
 * last, since trimming, fading and wrapping all change it.
 */
#include <algorithm>

#include "common/SourceError.h"
#include "sounds/Recipe.h"

namespace assets {
namespace {

// Leaves room for the overshoot that MP3 coding adds.
constexpr float highestPeakDecibels = -2;

void finishEffect(Samples& mix, const Recipe& recipe) {
    // Trimmed first, so that the recipe's seconds count from the first audible frame. The fade is
    // an eighth of the length, at most .15 s.
    trimSilence(mix);
    if (recipe.seconds) mix.resize(framesIn(*recipe.seconds), glm::vec2(0));
    fadeOut(mix, std::min(mix.size() / 8, framesIn(.15)));
}

}  // namespace

Samples mixDown(const Recipe& recipe) {
    Samples mix;
    std::size_t loopLength = 0;
    unsigned seed = 0;
    for (const Recipe::Layer& layer : recipe.layers) {
        const Voice* voice = std::get_if<Voice>(&layer.source);
        Performance performance = voice ? Performance{} : perform(std::get<Score>(layer.source));
        // Brought to full scale like a voice, so that gains compare.
        const float gain = gainOf(layer.decibels) / (voice ? 1 : std::max(peakOf(performance.sound), 1e-4f));
        for (const float start : layer.starts) {
            // Each start of a voice takes a new seed, so repeated noise differs; a score is
            // performed once and reused.
            if (voice) performance.sound = synthesise(*voice, ++seed);
            addTo(mix, performance.sound, framesIn(start), gain);
        }
        loopLength = std::max(loopLength, performance.writtenLength);
    }

    if (!recipe.isMusic) {
        finishEffect(mix, recipe);
    } else if (loopLength > 0) {
        wrapAround(mix, loopLength);
    } else {
        throw SourceError(recipe.source, recipe.output + " has no score");
    }

    const float peak = peakOf(mix);
    if (peak == 0) throw SourceError(recipe.source, recipe.output + " is silent");
    const float loudness = recipe.isMusic ? overallLoudness(mix) : greatestLoudness(mix);
    // The smaller gain wins: 4 dB wanted is 1.58, but a peak of .8 allows only .794 / .8 = .99.
    const float gain = std::min(gainOf(recipe.loudness - loudness), gainOf(highestPeakDecibels) / peak);
    for (glm::vec2& frame : mix) frame *= gain;
    return mix;
}

}  // namespace assets
