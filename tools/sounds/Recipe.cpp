/*
 * Parses a recipe file, statement by statement, into recipes with their layers. A music or effect
 * heading opens a recipe, and the wave and score lines after it are added to the latest one. An
 * instruments line holds for the scores below it, across headings, until another replaces it.
 * Range checks here keep the values within what the synthesis can compute with.
 */
#include "sounds/Recipe.h"

#include <array>

#include "common/Statement.h"

namespace assets {
namespace {

// In the order of Voice::Wave.
constexpr std::array waveWords{"sine", "triangle", "square", "saw", "noise"};

constexpr float longestTime = 600;

float within(Statement& line, float value, float least, float most) {
    if (value < least || value > most) throw line.error("a number is out of range");
    return value;
}

float readTime(Statement& line) {
    return within(line, line.number("a time"), 0, longestTime);
}

// The first number is asked for by name; further ones are taken for as long as they follow.
std::vector<float> readList(Statement& line, std::string_view wanted, float least, float most) {
    std::vector<float> values;
    for (std::optional value = line.number(wanted); value; value = line.acceptNumber()) {
        values.push_back(within(line, *value, least, most));
    }
    return values;
}

fs::path readExistingFile(Statement& line) {
    fs::path file = beside(line.file(), line.word("a file"));
    if (!fs::exists(file)) throw line.error("there is no file " + file.string());
    return file;
}

bool acceptMixing(Statement& line, Recipe::Layer& layer) {
    if (line.accept("at")) {
        // Replaces the default single start at 0, so a layer that should also sound at the
        // beginning must list 0 itself.
        layer.starts = readList(line, "a time", 0, longestTime);
    } else if (line.accept("gain")) {
        layer.decibels = line.number("decibels");
    } else {
        return false;
    }
    return true;
}

bool acceptShaping(Statement& line, Voice& voice) {
    if (line.accept("attack")) {
        voice.attack = readTime(line);
    } else if (line.accept("decay")) {
        voice.decay = readTime(line);
    } else if (line.accept("release")) {
        voice.release = readTime(line);
    } else if (line.accept("focus")) {
        // The lower bound matters because the noise filter divides by the focus.
        voice.focus = within(line, line.number("a focus"), .1f, 100);
    } else if (line.accept("vibrato")) {
        voice.vibratoRate = line.number("a rate");
        voice.vibratoSemitones = within(line, line.number("semitones"), 0, 24);
    } else if (line.accept("tremolo")) {
        voice.tremoloRate = line.number("a rate");
        // A depth of at most 1 keeps the tremolo's level from falling below zero.
        voice.tremoloDepth = within(line, line.number("a depth"), 0, 1);
    } else {
        return false;
    }
    return true;
}

Recipe::Layer readLayer(Statement& line, const fs::path& instruments) {
    Recipe::Layer layer;
    if (line.accept("score")) {
        if (instruments.empty()) throw line.error("a score needs an instruments statement before it");
        const fs::path file = readExistingFile(line);
        const float tune = within(line, line.acceptNumber().value_or(1), 1, 9999);
        layer.source = Score{file, static_cast<int>(tune), instruments};
        while (acceptMixing(line, layer)) continue;
        return layer;
    }
    const auto wave = line.acceptChoice<Voice::Wave>(waveWords);
    if (!wave) throw line.unexpected("a score or a wave");
    // At least 1 Hz, because a glide divides one pitch by the one before; at most half the sample
    // rate, 22050 Hz, the highest that the samples can hold.
    Voice voice{.wave = *wave, .pitches = readList(line, "a pitch", 1, sampleRate / 2.f)};
    line.expect("for");
    voice.seconds = readTime(line);
    while (acceptMixing(line, layer) || acceptShaping(line, voice)) continue;
    // Stored only now, after the loop has filled in the shaping words, because the layer holds a
    // copy of the voice.
    layer.source = voice;
    return layer;
}

Recipe readHeading(Statement& line, bool isMusic) {
    Recipe recipe{.source = line.file(), .output = line.word("a file name"), .isMusic = isMusic};
    line.expect("loudness");
    recipe.loudness = line.number("a loudness");
    // Music takes its length from its scores, so a "for" in its heading is left unread for the
    // check at the end of the line.
    if (!isMusic && line.accept("for")) recipe.seconds = readTime(line);
    return recipe;
}

}  // namespace

std::vector<Recipe> readRecipes(const fs::path& file) {
    std::vector<Recipe> recipes;
    fs::path instruments;
    for (Statement& line : readStatements(file)) {
        if (line.accept("instruments")) {
            // Each layer copies this path when it is read, so a later instruments line leaves
            // earlier scores alone.
            instruments = readExistingFile(line);
        } else if (const bool isMusic = line.accept("music"); isMusic || line.accept("effect")) {
            recipes.push_back(readHeading(line, isMusic));
        } else if (!recipes.empty()) {
            recipes.back().layers.push_back(readLayer(line, instruments));
        } else {
            throw line.unexpected("music or an effect");
        }
        line.expectEnd();
    }
    return recipes;
}

}  // namespace assets
