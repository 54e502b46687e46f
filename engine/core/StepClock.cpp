#include "engine/core/StepClock.h"

#include <algorithm>

namespace engine {

namespace {
// A step may be taken this early, on credit. Without it, jitter on a 60 Hz display would give some
// frames no step and others two.
constexpr double leewaySeconds = 0.002;
}  // namespace

int StepClock::stepsDue(double elapsedSeconds) {
    owed_ = std::min(owed_ + std::max(elapsedSeconds, 0.0), maxCatchUpSteps * stepSeconds);
    const int steps = static_cast<int>((owed_ + leewaySeconds) / stepSeconds);
    owed_ -= steps * stepSeconds;
    return steps;
}

}  // namespace engine
