// The full-screen picture on which the monkey has a word with the player: a tip before a level, a
// recycling fact after a match.
#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

enum class Advice { tip, fact };

// Puts the splash over everything on the host and hands it back; it stays until it is removed.
// The text comes without its heading. The skip button calls back on every click, and plays no sound.
Sprite* showAdviceSplash(Node* host, Advice advice, std::string_view text, std::function<void()> onSkip);

}  // namespace gorvel
