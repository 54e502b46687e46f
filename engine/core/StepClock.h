// The game moves in pixels per step, so it steps sixty times a second whatever the display does.
#pragma once

namespace engine {

inline constexpr double stepSeconds = 1.0 / 60;

class StepClock {
public:
    // After a stall the game catches up this far and forgets the rest.
    static constexpr int maxCatchUpSteps = 6;

    // How many steps have come due now that this much more real time has passed.
    int stepsDue(double elapsedSeconds);
    double secondsToNextStep() const { return stepSeconds - owed_; }

private:
    double owed_ = 0;
};

}  // namespace engine
