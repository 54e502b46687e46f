// Named events that belong to no node.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Sent after the GL context was lost and made anew; programs must then be compiled again.
inline constexpr std::string_view rendererRecreatedEvent = "event_renderer_recreated";
// Sent at the start of the step after the store's commits began to fail. The store goes on trying, and
// sends it again only after it has succeeded, which sends the second.
inline constexpr std::string_view saveFailedEvent = "event_save_failed";
inline constexpr std::string_view saveResumedEvent = "event_save_resumed";

class Events {
public:
    using ListenerId = int;

    // Lower priorities hear an event first.
    ListenerId listen(std::string_view name, int priority, std::function<void()> handler);
    void remove(ListenerId id);
    void dispatch(std::string_view name);

private:
    struct Listener {
        ListenerId id;
        std::string name;
        int priority;
        std::function<void()> handler;
    };

    std::vector<Listener> listeners_;
    ListenerId lastId_ = 0;
};

}  // namespace engine
