#pragma once

#include "common/Files.h"
#include "sounds/Samples.h"

namespace assets {

// A tune in ABC notation, at one tempo throughout.
struct Score {
    fs::path file;
    int tune = 1;          // its X: number
    fs::path instruments;  // a General MIDI sound font
};

struct Performance {
    Samples sound;
    std::size_t writtenLength = 0;  // in frames, to the last bar line; the notes ring on after it
};

// Even a warning about the score, such as a bar of the wrong length, is an error.
Performance perform(const Score& score);

}  // namespace assets
