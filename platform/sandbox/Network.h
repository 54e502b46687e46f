#pragma once

#include <atomic>
#include <ctime>
#include <mutex>

#include "engine/core/Engine.h"

namespace gorvel {

// What the simulated services share with the server's thread, which may not touch the engine:
// whether the device is online, and what time it is.
class Network {
public:
    bool isOnline() const { return online_; }
    void setOnline(bool online) { online_ = online; }

    // Main thread only.
    void readClock() {
        const std::lock_guard lock(mutex_);
        time_ = engine::world().localTime();
    }
    // As of the last readClock().
    std::tm time() const {
        const std::lock_guard lock(mutex_);
        return time_;
    }

private:
    std::atomic<bool> online_ = true;
    mutable std::mutex mutex_;
    std::tm time_{};
};

}  // namespace gorvel
