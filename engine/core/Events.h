// Named events that belong to no node.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Sent after the GL context was lost and made anew; programs must then be compiled again.
inline constexpr std::string_view rendererRecreatedEvent = "event_renderer_recreated";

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
