#pragma once

#include <optional>
#include <variant>

#include "sounds/Score.h"
#include "sounds/Synth.h"

namespace assets {

// How one sound file is mixed.
struct Recipe {
    struct Layer {
        std::variant<Voice, Score> source;
        std::vector<float> starts{0};  // it sounds once at each of these times
        float decibels = 0;
    };

    fs::path source;
    std::string output;
    bool isMusic = false;  // which loops at the end of its longest score
    float loudness = 0;    // LUFS
    std::optional<float> seconds;
    std::vector<Layer> layers;
};

std::vector<Recipe> readRecipes(const fs::path& file);

// At the recipe's loudness, or as near as it comes without clipping.
Samples mixDown(const Recipe& recipe);

}  // namespace assets
