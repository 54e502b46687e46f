// Measures the shipped sounds as the game's player decodes them.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <map>

#include "common/Files.h"
#include "sounds/Samples.h"

namespace assets {
namespace {

// Sounds are decoded through an open mixer device, since Mix_LoadWAV() converts to the format of
// that device.
class Sounds : public testing::Test {
protected:
    void SetUp() override {
        // Has to come before the device is opened. The dummy driver needs no sound hardware.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Two float channels make each frame the size of a glm::vec2, which decode() relies on.
        // The final 0 forbids the device to choose another format.
        ASSERT_EQ(Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, 512, nullptr, 0), 0);
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    static Samples decode(const std::string& name) {
        Mix_Chunk* chunk = Mix_LoadWAV((SOUNDS_FOLDER "/" + name + ".mp3").c_str());
        if (!chunk) throw std::runtime_error(Mix_GetError());
        const auto* frames = reinterpret_cast<const glm::vec2*>(chunk->abuf);
        // alen counts bytes, so it is divided by the 8 bytes of a frame. The frames are copied
        // before the chunk is freed.
        Samples sound(frames, frames + chunk->alen / sizeof *frames);
        Mix_FreeChunk(chunk);
        return sound;
    }

    static Samples excerpt(const Samples& sound, std::size_t start, std::size_t frames) {
        // The end is one past the last frame, because at() throws for an index equal to the size.
        // At least one frame must be asked for.
        return {&sound.at(start), &sound.at(start + frames - 1) + 1};
    }
};

TEST_F(Sounds, MusicIsEvenAndLoopsOnTheBeatWithoutAClick) {
    const std::map<std::string, double> tempos{
        {"bg main", 112}, {"bg 0", 120}, {"bg 1", 126}, {"bg 2", 104}, {"bg 3", 138}};
    for (const auto& [name, tempo] : tempos) {
        SCOPED_TRACE(name);
        const Samples music = decode(name);
        // Each piece lasts 128 beats: at 120 beats a minute that is 128 * 60 / 120 = 64 seconds.
        EXPECT_NEAR(static_cast<double>(music.size()) / sampleRate, 32 * 4 * 60 / tempo, .001);
        EXPECT_NEAR(overallLoudness(music), -23, 1);
        EXPECT_LT(peakOf(music), gainOf(-1));

        const std::size_t instant = framesIn(.001);
        // Silence at either end would be heard as a gap in the loop, and a jump from the last
        // frame to the first as a click.
        EXPECT_GT(peakOf(excerpt(music, 0, instant)), gainOf(-55));
        EXPECT_GT(peakOf(excerpt(music, music.size() - instant, instant)), gainOf(-55));
        EXPECT_LT(glm::distance(music.back(), music.front()), gainOf(-30));
    }
}

TEST_F(Sounds, EffectsStartAtOnceAndStandAboveTheMusicWithoutClipping) {
    int effects = 0;
    for (const fs::path& file : filesBelow(SOUNDS_FOLDER, ".mp3")) {
        const std::string name = file.stem();
        if (name.starts_with("bg ")) continue;
        SCOPED_TRACE(name);
        ++effects;
        Samples sound = decode(name);
        // The copy keeps the source unchanged while the sum is written into sound.
        if (name == "monkey clap2") addTo(sound, Samples(sound), 0, 2);  // three monkeys at once

        const bool frequent = name == "Click" || name == "clubbing" || name.starts_with("swipe");
        EXPECT_NEAR(greatestLoudness(sound), frequent ? -21 : -16, 1.5);
        EXPECT_LT(sound.size(), framesIn(frequent ? .3 : 4));
        EXPECT_LT(peakOf(sound), gainOf(-1));
        EXPECT_GT(peakOf(excerpt(sound, 0, framesIn(.01))), peakOf(sound) * gainOf(-30));
    }
    // Without the count, an empty folder would pass.
    EXPECT_EQ(effects, 22);
    EXPECT_EQ(decode("Bomb time").size(), framesIn(3)) << "as long as the fuse";
}

}  // namespace
}  // namespace assets
