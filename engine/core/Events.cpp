/*
 * Keeps the listeners of every event in one list sorted by priority, and dispatches by walking it
 * and calling those whose name matches.
 */
#include "engine/core/Events.h"

#include <algorithm>

namespace engine {

Events::ListenerId Events::listen(std::string_view name, int priority, std::function<void()> handler) {
    // Stops at the first larger priority, so equal ones stay in order of registration.
    const auto place = std::find_if(listeners_.begin(), listeners_.end(),
                                    [&](const Listener& other) { return other.priority > priority; });
    listeners_.insert(place, {++lastId_, std::string(name), priority, std::move(handler)});
    return lastId_;
}

void Events::remove(ListenerId id) {
    std::erase_if(listeners_, [&](const Listener& listener) { return listener.id == id; });
}

void Events::dispatch(std::string_view name) {
    // Handlers may add and remove listeners.
    for (const Listener& listener : std::vector(listeners_)) {
        // The loop runs over a copy, which still holds a listener that an earlier handler removed.
        const bool stillListening =
            std::any_of(listeners_.begin(), listeners_.end(),
                        [&](const Listener& other) { return other.id == listener.id; });
        if (stillListening && listener.name == name) listener.handler();
    }
}

}  // namespace engine
