/*
 * Turns a tune in ABC notation into samples in two stages: the abc2midi program writes it to a
 * temporary MIDI file, and FluidSynth plays those bytes with the score's sound font. The written
 * length is worked out from the player's ticks and tempo, apart from the recording, which runs on
 * so that the last notes can fade. Failures are thrown as errors naming the score or the sound
 * font.
 */
#include "sounds/Score.h"

#include <fluidsynth.h>
#include <glib.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <regex>

#include "common/SourceError.h"

namespace assets {
namespace {

constexpr double ticksPerQuarterNote = 480;  // as abc2midi writes them
constexpr double ringingSeconds = 4;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

std::string toMidi(const Score& score) {
    g_autoptr(GError) error = nullptr;
    g_autofree char* midiFile = nullptr;
    const int descriptor = g_file_open_tmp("gorvel-XXXXXX.mid", &midiFile, &error);
    if (descriptor < 0) throw SourceError(score.file, error->message);
    // Only the name is needed, as abc2midi opens the file itself.
    close(descriptor);

    const std::string source = fs::absolute(score.file), tune = std::to_string(score.tune);
    const char* command[] = {"abc2midi", source.c_str(), tune.c_str(), "-o", midiFile, nullptr};
    g_autofree char* report = nullptr;
    const bool ran = g_spawn_sync(nullptr, const_cast<char**>(command), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                                  nullptr, &report, nullptr, nullptr, &error);
    // Read and removed before the checks below, so that none of their errors leaves the temporary
    // file behind.
    std::string midi = readFile(midiFile);
    fs::remove(midiFile);

    // Must come before the search, since there may be no report if the program did not start.
    if (!ran) throw SourceError(score.file, error->message);
    if (std::cmatch complaint; std::regex_search(report, complaint, std::regex("(Error|Warning).*"))) {
        throw SourceError(score.file, complaint.str());
    }
    // The temporary file was created empty, and stays so if no tune was written to it.
    if (midi.empty()) throw SourceError(score.file, "has no tune " + tune);
    return midi;
}

Owned<fluid_settings_t> studioSettings() {
    Owned<fluid_settings_t> settings(new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", .5);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", .4);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", .9);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", .7);
    fluid_settings_setint(settings.get(), "player.reset-synth", 0);
    return settings;
}

// Appends to the sound, so that successive calls continue the same performance. Left and right go
// to offsets 0 and 1 with a stride of 2, which matches the layout of the frames.
void record(fluid_synth_t* synth, double seconds, Samples& sound) {
    const std::size_t start = sound.size(), frames = framesIn(seconds);
    sound.resize(start + frames);
    fluid_synth_write_float(synth, static_cast<int>(frames), &sound[start], 0, 2, &sound[start], 1, 2);
}

}  // namespace

Performance perform(const Score& score) {
    const std::string midi = toMidi(score);

    // FluidSynth sets up its shared tables and loaders without a lock of its own.
    static std::mutex settingUp;
    std::unique_lock lock(settingUp);
    const auto settings = studioSettings();
    const Owned<fluid_synth_t> synth(new_fluid_synth(settings.get()), delete_fluid_synth);
    if (fluid_synth_sfload(synth.get(), score.instruments.c_str(), 1) == FLUID_FAILED) {
        throw SourceError(score.instruments, "is not a sound font");
    }
    // Held only for the setting up, so that several scores can be rendered at once. If the sound
    // font fails, the lock is released as the error leaves.
    lock.unlock();

    // Declared after the synth, and so deleted before it, as the player still refers to it.
    const Owned<fluid_player_t> player(new_fluid_player(synth.get()), delete_fluid_player);
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());

    // The player knows the tune's length and tempo only once it has begun.
    Performance performance;
    record(synth.get(), .1, performance.sound);
    // Rounded to whole quarter notes, as the last event may lie slightly off the bar line: 3850
    // ticks are 8.02, so 8. At 500000 microseconds each that is 4 s, or 176400 frames.
    const double quarterNotes = std::round(fluid_player_get_total_ticks(player.get()) / ticksPerQuarterNote);
    const double seconds = quarterNotes * fluid_player_get_midi_tempo(player.get()) / 1e6;
    performance.writtenLength = framesIn(seconds);
    if (performance.writtenLength == 0) throw SourceError(score.file, "has a tune shorter than a beat");
    // The first .1 s is already in the sound, so a tune of 4 s gives 8.1 s in all.
    record(synth.get(), seconds + ringingSeconds, performance.sound);
    return performance;
}

}  // namespace assets
