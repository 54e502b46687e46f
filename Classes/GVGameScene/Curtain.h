// The curtain behind which a run changes its environment. It is drawn over everything.
#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

// Closes it, in the match that ends.
void changeEnvironmentParticleEffect(Node& scene);
// Opens it, in the match that follows.
void changeEnvironmentParticleEffect1(Node& scene, std::function<void()> onOpen);

}  // namespace gorvel
