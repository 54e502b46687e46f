// The timed work of one node: its running actions and its interval callbacks.
//
// Either may start or stop any work, its own included, while it runs. Work is therefore only marked
// when it is stopped and swept away later, and work started during a step waits for the next one.
#pragma once

#include <cstdint>
#include <list>

#include "engine/scene/Action.h"

namespace engine {

// Lengths arrive as floats; without this, 0.1f would last seven steps and not six.
inline constexpr double timeTolerance = 2e-6;

using ActionId = std::uint32_t;
inline constexpr ActionId noAction = 0;

class Agenda {
public:
    using Callback = void (Node::*)(float);

    ActionId run(Node& node, Action action);
    void stop(ActionId id);
    void stopActions();
    bool hasActions() const;

    // An interval of zero means every step.
    void schedule(Callback callback, double intervalSeconds);
    void unschedule(Callback callback);
    void unscheduleAll();
    bool isScheduled(Callback callback) const;

    bool empty() const { return actions_.empty() && timers_.empty(); }
    // Lets the work that is there now take part in the coming step.
    void admit();
    void playActions(double seconds);
    void fireTimers(Node& node, double seconds);

private:
    struct Running {
        ActionId id;
        Action action;
        Playback playback;
        bool admitted = false;
    };
    struct Timer {
        Callback callback;
        double interval;
        double elapsed = 0;
        bool admitted = false;
        bool stopped = false;
    };

    void sweep();

    std::list<Running> actions_;
    std::list<Timer> timers_;
    ActionId lastId_ = noAction;
    bool busy_ = false;
};

}  // namespace engine
