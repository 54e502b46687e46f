/*
 * Keeps actions and timers in two lists and advances them step by step. admit() opens the step to
 * what is listed by then, and playActions() and fireTimers() pass over the rest. While either
 * walks its list, busy_ holds back sweep(), so stopped work stays listed until the walk is over.
 */
#include "engine/scene/Agenda.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

ActionId Agenda::run(Node& node, Action action) {
    // Ids start at 1, which leaves noAction free. A std::list can grow during a walk, as its
    // iterators stay valid.
    actions_.push_back({++lastId_, std::move(action), {node}});
    return lastId_;
}

void Agenda::stop(ActionId id) {
    for (Running& running : actions_) running.playback.stopped |= running.id == id;
    sweep();
}

void Agenda::stopActions() {
    for (Running& running : actions_) running.playback.stopped = true;
    sweep();
}

bool Agenda::hasActions() const {
    return std::any_of(actions_.begin(), actions_.end(),
                       [](const Running& running) { return !running.playback.stopped; });
}

// With 0.8 s elapsed, a change of the interval from 1 to 0.25 cuts the elapsed time to 0.25, so
// the next step makes one call and not three.
void Agenda::schedule(Callback callback, double intervalSeconds) {
    for (Timer& timer : timers_) {
        // A stopped timer may still be listed; it is passed over, so scheduling again adds a new
        // one.
        if (timer.callback != callback || timer.stopped) continue;
        // The phase is kept, but a shorter interval does not owe the calls that it would have made.
        timer.elapsed = std::min(timer.elapsed, intervalSeconds);
        timer.interval = intervalSeconds;
        return;
    }
    timers_.push_back({callback, intervalSeconds});
}

void Agenda::unschedule(Callback callback) {
    for (Timer& timer : timers_) timer.stopped |= timer.callback == callback;
    sweep();
}

void Agenda::unscheduleAll() {
    for (Timer& timer : timers_) timer.stopped = true;
    sweep();
}

bool Agenda::isScheduled(Callback callback) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& timer) { return timer.callback == callback && !timer.stopped; });
}

void Agenda::admit() {
    for (Running& running : actions_) running.admitted = true;
    for (Timer& timer : timers_) timer.admitted = true;
}

void Agenda::playActions(double seconds) {
    busy_ = true;
    for (Running& running : actions_) {
        if (!running.admitted || running.playback.stopped) continue;
        if (running.action->play(running.playback, seconds)) running.playback.stopped = true;
    }
    // This has to come before sweep(), which does nothing while it is set.
    busy_ = false;
    sweep();
}

void Agenda::fireTimers(Node& node, double seconds) {
    busy_ = true;
    for (Timer& timer : timers_) {
        if (!timer.admitted || timer.stopped) continue;
        if (timer.interval <= 0) {
            (node.*timer.callback)(static_cast<float>(seconds));
            continue;
        }
        timer.elapsed += seconds;
        // An interval of 0.1 with 0.25 elapsed fires twice and keeps 0.05. The callback may stop
        // this very timer or change its interval, so both are checked before each call.
        while (!timer.stopped && timer.interval > 0 && timer.elapsed >= timer.interval - timeTolerance) {
            timer.elapsed -= timer.interval;
            (node.*timer.callback)(static_cast<float>(timer.interval));
        }
    }
    busy_ = false;
    sweep();
}

void Agenda::sweep() {
    // Removing now could destroy the action whose call is still running.
    if (busy_) return;
    actions_.remove_if([](const Running& running) { return running.playback.stopped; });
    timers_.remove_if([](const Timer& timer) { return timer.stopped; });
}

}  // namespace engine
