// Actions change a node over time. They are built by the functions below and given to Node::run():
//
//     star->run(sequence(scaleTo(0.5, 1.3), scaleTo(0.25, 1), call([this] { showNext(); })));
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Node;

// What a running action acts on. Any call that it makes may stop it.
struct Playback {
    Node& node;
    bool stopped = false;
};

class Motion {
public:
    virtual ~Motion() = default;

    // Plays on for the given time. Once it has ended it returns the time that it did not need, and
    // would start afresh if played again.
    virtual std::optional<double> play(Playback& playback, double seconds) = 0;
};

using Action = std::unique_ptr<Motion>;

// Maps the elapsed fraction of an action to the fraction of its change. An empty one is linear.
using Easing = std::function<float(float)>;
Easing elasticOut(float period);

// A move adds its displacement to whatever else moves the node meanwhile, and lands exactly on its
// target along an axis that nothing else changed.
Action moveTo(double seconds, Point target, Easing easing = {});
Action moveBy(double seconds, Point offset, Easing easing = {});
Action scaleTo(double seconds, float scale, Easing easing = {});
Action fadeTo(double seconds, int opacity);
// Degrees, clockwise. rotateTo takes the shorter way round.
Action rotateTo(double seconds, float degrees);
Action rotateBy(double seconds, float degrees);
// Degrees about the vertical axis.
Action turnTo(double seconds, float degrees);
Action turnBy(double seconds, float degrees);

Action delay(double seconds);
Action call(std::function<void()> function);

Action repeatForever(Action action);
Action sequence(std::vector<Action> actions);
Action together(std::vector<Action> actions);

namespace detail {
template <class... Actions>
std::vector<Action> listOf(Actions... actions) {
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}
}  // namespace detail

template <class... Actions>
Action sequence(Action first, Actions... rest) {
    return sequence(detail::listOf(std::move(first), std::move(rest)...));
}

template <class... Actions>
Action together(Action first, Actions... rest) {
    return together(detail::listOf(std::move(first), std::move(rest)...));
}

}  // namespace engine
