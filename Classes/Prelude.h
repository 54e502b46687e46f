// The game is written in the engine's words.
#pragma once

#include "engine/Toolkit.h"

namespace gorvel {
using namespace engine;
}
