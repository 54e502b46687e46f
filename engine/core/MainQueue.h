// Hands work from any thread to the main thread. It runs there at the start of a step, in the order
// posted, also while the director is paused.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainQueue {
public:
    void post(std::function<void()> task, double delaySeconds = 0);

    // Tasks posted by these tasks wait for the next call.
    void runDue(double elapsedSeconds);
    void clear();

private:
    struct Entry {
        std::function<void()> task;
        double secondsLeft;
    };

    std::mutex mutex_;
    std::vector<Entry> waiting_;
};

}  // namespace engine
