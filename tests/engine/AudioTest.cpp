/*
 * Checks the mixer by listening to what it sends to a dummy sound device. The effects and tracks
 * are mostly WAV files of one constant level, so the level heard tells which of them are playing
 * and how loud: 1000 and twice 100 give 1200. Ear collects the mixed samples on the audio thread,
 * and the tests wait on it for a level or a recording. Other tests cover the seam of looped music,
 * broken files and a missing device.
 */
#include "engine/audio/Audio.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <lame/lame.h>

#include <cmath>
#include <condition_variable>
#include <mutex>
#include <numbers>

#include "engine/storage/Files.h"
#include "support/LogCapture.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using testing::HasSubstr;
using Samples = std::vector<short>;

constexpr int rate = 44100;

// A mono WAV file that holds one level for half a minute, so that a mix reads as a sum.
std::string steadyWav(short level) {
    constexpr int count = 30 * rate;
    std::string file;
    // Appends the raw bytes of each value, so the argument's type sets the width of the field: an
    // int takes four bytes and a short two. The format is little-endian, and so must the machine
    // be.
    const auto put = [&file](auto... values) {
        (file.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    file += "RIFF";
    // The size counts what follows it: 36 more bytes of header and two bytes per sample.
    put(36 + 2 * count);
    file += "WAVEfmt ";
    // PCM, one channel, the sample rate, the bytes per second, two bytes per frame and 16 bits per
    // sample.
    put(16, short{1}, short{1}, rate, 2 * rate, short{2}, short{16});
    file += "data";
    put(2 * count);
    for (int i = 0; i < count; ++i) put(level);
    return file;
}

// Encodes a short mono tone as both channels. A buffer size of 0 turns off LAME's own bounds
// check, so the result has to fit the 65536 bytes: at 192 kbit/s, 9000 samples need about 5000.
std::string gaplessMp3(const Samples& samples) {
    lame_t encoder = lame_init();
    lame_set_in_samplerate(encoder, rate);
    lame_set_brate(encoder, 192);
    lame_init_params(encoder);
    std::vector<unsigned char> bytes(1 << 16);
    int size = lame_encode_buffer(encoder, samples.data(), samples.data(), static_cast<int>(samples.size()),
                                  bytes.data(), 0);
    size += lame_encode_flush(encoder, bytes.data() + size, 0);
    // Fills in the first frame, which the encoder had set aside. It tells a decoder how much
    // padding to cut off at both ends, and that is known only after the flush.
    lame_get_lametag_frame(encoder, bytes.data(), bytes.size());
    lame_close(encoder);
    return {bytes.begin(), bytes.begin() + size};
}

// Listens to the left channel of what goes to the device.
class Ear {
public:
    Ear() { Mix_SetPostMix(&listen, this); }
    ~Ear() { Mix_SetPostMix(nullptr, nullptr); }

    // Looks only at samples that arrive after the call, and waits for the newest to match, so
    // buffers mixed before a change do no harm. Silence has to be heard too: hears(0) needs
    // samples of 0, not a lack of samples.
    testing::AssertionResult hears(int level) {
        std::unique_lock lock(mutex_);
        heard_.clear();
        if (waitFor(lock, [&] { return !heard_.empty() && heard_.back() == level; })) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "heard " << (heard_.empty() ? 0 : heard_.back());
    }

    // Records from the first sound on.
    Samples record(std::size_t count) {
        std::unique_lock lock(mutex_);
        waitFor(lock, [&] {
            heard_.erase(heard_.begin(),
                         std::ranges::find_if(heard_, [](short sample) { return sample != 0; }));
            return heard_.size() >= count;
        });
        return heard_;
    }

private:
    // Runs on the audio thread. The stream is taken as 16-bit stereo, left and right by turns, so
    // every second sample is kept: 4096 bytes give 1024.
    static void listen(void* self, Uint8* stream, int size) {
        auto& ear = *static_cast<Ear*>(self);
        const std::lock_guard lock(ear.mutex_);
        for (int i = 0; i < size / 2; i += 2) ear.heard_.push_back(reinterpret_cast<short*>(stream)[i]);
        ear.changed_.notify_all();
    }

    bool waitFor(std::unique_lock<std::mutex>& lock, auto condition) {
        return changed_.wait_for(lock, std::chrono::seconds(10), condition);
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    Samples heard_;
};

// The order of the members matters: the driver is chosen and the ear is listening before the audio
// opens, and the audio closes before the ear goes.
struct AudioTest : testing::Test {
    AudioTest() {
        assets.write("100.wav", steadyWav(100));
        assets.write("1000.wav", steadyWav(1000));
    }

    ScopedEnvironment driver{"SDL_AUDIODRIVER", "dummy"};
    LogCapture log;
    TempDir assets;
    Files files{assets.path(), assets.path()};
    Ear ear;
    std::unique_ptr<Audio> audio = openAudio(files);
};

TEST_F(AudioTest, EffectsOverlapAndStopOneByOneOrTogether) {
    const EffectId first = audio->playEffect("1000.wav");
    audio->playEffect("100.wav");
    audio->playEffect("100.wav");
    EXPECT_TRUE(ear.hears(1200));
    audio->stopEffect(first);
    EXPECT_TRUE(ear.hears(200));

    audio->playEffect("1000.wav");
    // The effect started just above still sounds, so half volume gives (1000 + 100 + 100) / 2 =
    // 600.
    audio->stopEffect(first);  // Its channel has passed to another effect.
    audio->setEffectsVolume(0.5f);
    EXPECT_TRUE(ear.hears(600));
    audio->stopAllEffects();
    EXPECT_TRUE(ear.hears(0));
}

TEST_F(AudioTest, TheOldestEffectMakesWayWhenThereAreTooMany) {
    audio->playEffect("1000.wav");
    for (int i = 0; i < 32; ++i) audio->playEffect("100.wav");
    // 32 effects of 100 remain. Had the newest been turned away instead, this would be 1000 + 31 *
    // 100 = 4100.
    EXPECT_TRUE(ear.hears(3200));
}

TEST_F(AudioTest, APauseHoldsOnlyWhatIsPlaying) {
    audio->playEffect("1000.wav");
    audio->pauseAllEffects();
    audio->playEffect("100.wav");
    EXPECT_TRUE(ear.hears(100));
    audio->resumeAllEffects();
    EXPECT_TRUE(ear.hears(1100));
}

TEST_F(AudioTest, OneTrackPlaysAtATimeAtItsOwnVolume) {
    audio->setMusicVolume(0.5f);
    // Silent effects must leave the music as it is.
    audio->setEffectsVolume(0);
    audio->playMusic("1000.wav");
    EXPECT_TRUE(ear.hears(500));
    audio->pauseMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_TRUE(ear.hears(0));
    audio->resumeMusic();
    EXPECT_TRUE(ear.hears(500));

    audio->pauseMusic();
    // A new track starts at once although the one before was paused, and keeps the volume: 100 *
    // 0.5 = 50.
    audio->playMusic("100.wav");
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_TRUE(ear.hears(50));
    audio->stopMusic();
    EXPECT_TRUE(ear.hears(0));
}

TEST_F(AudioTest, MusicLoopsWithoutAGap) {
    constexpr std::size_t period = 100;
    // Ninety whole periods, so the end of the tone runs smoothly into its start.
    Samples tone(90 * period);
    for (std::size_t i = 0; i < tone.size(); ++i) {
        tone[i] =
            static_cast<short>(10'000 * std::sin(2 * std::numbers::pi * static_cast<double>(i) / period));
    }
    assets.write("tone.mp3", gaplessMp3(tone));
    audio->playMusic("tone.mp3");

    // A sample added or lost at a seam would put the tone out of step with its first lap.
    const Samples heard = ear.record(3 * tone.size() + period);
    ASSERT_GT(heard.size(), 3 * tone.size());
    for (std::size_t i = 0; i < heard.size(); ++i) {
        // Each sample is held against the same phase in the eleventh period, clear of the start.
        // One sample out of step, where the curve is steepest, makes a difference of about 10000 *
        // 2π / 100 = 628, just over the 600 allowed for the encoding. It does not matter at which
        // phase the recording began.
        ASSERT_NEAR(heard[i], heard[10 * period + i % period], 600) << "at sample " << i;
    }
}

TEST_F(AudioTest, ABadSoundIsLoggedOnceAndTheRestPlayOn) {
    assets.write("broken effect.mp3", "no sound in here");
    assets.write("broken music.mp3", "no sound in here");
    for (int i = 0; i < 3; ++i) {
        audio->playEffect("absent.mp3");
        audio->playEffect("broken effect.mp3");
        audio->playMusic("broken music.mp3");
    }
    audio->playEffect("100.wav");
    EXPECT_TRUE(ear.hears(100));
    // Three attempts at each file, but one message for each.
    EXPECT_THAT(log.errors,
                testing::UnorderedElementsAre(HasSubstr("absent.mp3"), HasSubstr("broken effect.mp3"),
                                              HasSubstr("broken music.mp3")));
}

TEST_F(AudioTest, KeepsItsStateWithNoDriverOrNoDevice) {
    // The device is closed first, since the driver is chosen when one is opened.
    audio.reset();
    // SDL's disk driver writes its sound to this file. The folder does not exist, so the driver is
    // there but its device cannot open.
    const ScopedEnvironment unopenable("SDL_DISKAUDIOFILE", assets / "absent/device");
    for (const char* name : {"no such driver", "disk"}) {
        const ScopedEnvironment otherDriver("SDL_AUDIODRIVER", name);
        const auto silent = openAudio(files);
        silent->playMusic("100.wav");
        silent->playEffect("100.wav");
        silent->setMusicVolume(7);
        EXPECT_TRUE(silent->isMusicPlaying());
        // The volume is cut to the range that ends at 1, with or without a device.
        EXPECT_EQ(silent->musicVolume(), 1);
    }
    EXPECT_THAT(log.infos, testing::ElementsAre(HasSubstr("no sound device"), HasSubstr("no sound device")));
}

}  // namespace
}  // namespace engine
