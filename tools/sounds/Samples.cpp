/*
 * Works on whole sounds held in memory: mixing, looping, trimming, fading, measuring and encoding
 * to MP3. Peaks are taken over both channels, while loudness comes from libebur128. The loudness
 * and encoding functions take the address of the first frame, so they need a sound that is not
 * empty.
 */
#include "sounds/Samples.h"

#include <ebur128.h>
#include <lame/lame.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace assets {
namespace {

float levelOf(glm::vec2 frame) {
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

auto loudnessMeter(int mode) {
    // ebur128_destroy wants the address of the pointer, which unique_ptr does not pass by itself.
    const auto destroy = [](ebur128_state* meter) { ebur128_destroy(&meter); };
    return std::unique_ptr<ebur128_state, decltype(destroy)>(ebur128_init(2, sampleRate, mode));
}

}  // namespace

void addTo(Samples& mix, const Samples& sound, std::size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + sound.size()), glm::vec2(0));
    for (std::size_t i = 0; i < sound.size(); ++i) mix[start + i] += sound[i] * gain;
}

void wrapAround(Samples& sound, std::size_t length) {
    // With a length of 100, frame 250 is added to frame 50. The length must not be 0.
    for (std::size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
    sound.resize(length, glm::vec2(0));
}

void trimSilence(Samples& sound) {
    // 50 dB below the peak is about .003 of it. In a silent sound nothing exceeds 0, so all of it
    // is erased.
    const float faint = peakOf(sound) * gainOf(-50);
    const auto isHeard = [faint](glm::vec2 frame) { return levelOf(frame) > faint; };
    sound.erase(std::find_if(sound.rbegin(), sound.rend(), isHeard).base(), sound.end());
    sound.erase(sound.begin(), std::ranges::find_if(sound, isHeard));
}

void fadeOut(Samples& sound, std::size_t frames) {
    for (std::size_t i = 0; i < std::min(frames, sound.size()); ++i) {
        // Counted back from the end: a fade of 4 frames scales the last four by .75, .5, .25 and
        // 0.
        sound[sound.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(frames);
    }
}

float peakOf(const Samples& sound) {
    float peak = 0;
    for (const glm::vec2 frame : sound) peak = std::max(peak, levelOf(frame));
    return peak;
}

float overallLoudness(const Samples& sound) {
    const auto meter = loudnessMeter(EBUR128_MODE_I);
    ebur128_add_frames_float(meter.get(), &sound.front().x, sound.size());
    double loudness = 0;
    ebur128_loudness_global(meter.get(), &loudness);
    return static_cast<float>(loudness);
}

float greatestLoudness(const Samples& sound) {
    const auto meter = loudnessMeter(EBUR128_MODE_M);
    const std::size_t step = framesIn(.02);
    double greatest = -HUGE_VAL;
    // Fed in steps of 882 frames and read after each one, so the 0.4 s window slides over the
    // sound in 20 ms moves and the loudest position is kept.
    for (std::size_t at = 0; at < sound.size(); at += step) {
        ebur128_add_frames_float(meter.get(), &sound[at].x, std::min(step, sound.size() - at));
        double loudness = 0;
        ebur128_loudness_momentary(meter.get(), &loudness);
        greatest = std::max(greatest, loudness);
    }
    return static_cast<float>(greatest);
}

std::string encodeMp3(const Samples& sound) {
    const auto checked = [](int result) {
        if (result < 0) throw std::runtime_error("the MP3 encoder failed");
        return result;
    };
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), sampleRate);
    lame_set_out_samplerate(lame.get(), sampleRate);
    lame_set_VBR(lame.get(), vbr_default);
    lame_set_VBR_q(lame.get(), 2);
    checked(lame_init_params(lame.get()));

    // The encoder's documented worst case, and as much again for what it still holds at the end.
    const int frames = static_cast<int>(sound.size());
    // For one second, 44100 frames, this is 44100 + 11025 + 14400 = 69525 bytes.
    const int room = frames + frames / 4 + 2 * 7200;
    std::vector<unsigned char> mp3(room);
    int size = checked(
        lame_encode_buffer_interleaved_ieee_float(lame.get(), &sound.front().x, frames, mp3.data(), room));
    size += checked(lame_encode_flush(lame.get(), mp3.data() + size, room - size));
    // Overwrites the placeholder frame at the start, so the size stays as it was. It has to follow
    // the flush, when the totals are known.
    lame_get_lametag_frame(lame.get(), mp3.data(), mp3.size());
    return {mp3.begin(), mp3.begin() + size};
}

}  // namespace assets
