// Runs work away from the main thread, on a thread of its own, one task after another, and then each
// task's completion on the main thread at the start of a step, in the order posted. Main thread only,
// like the HTTP client: a completion may capture anything, while the work may touch only what it owns,
// and is destroyed on either thread. Nothing is started until the first task.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerQueue {
public:
    WorkerQueue() = default;
    ~WorkerQueue();
    WorkerQueue(const WorkerQueue&) = delete;
    WorkerQueue& operator=(const WorkerQueue&) = delete;

    void post(std::function<void()> work, std::function<void()> completion);

    // Abandons every task: what has not started never runs, and no completion is called.
    void dropAll();

    // Calls the completions of the tasks that have ended. These may post and drop.
    void deliver();

    // True when every task has been delivered or dropped.
    bool idle() const { return completions_.empty(); }

    // Waits until every task posted so far has ended, so that the next deliver() completes them all.
    // False when the time ran out first.
    bool waitUntilIdle(std::chrono::milliseconds timeout);

private:
    struct Task {
        std::uint64_t id;
        std::function<void()> work;
    };

    void run(const std::stop_token& stop);

    std::uint64_t lastId_ = 0;
    std::map<std::uint64_t, std::function<void()>> completions_;

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable done_;
    std::deque<Task> waiting_;
    std::uint64_t running_ = 0;  // The task under way, if any.
    std::vector<std::uint64_t> ended_;

    std::jthread thread_;
};

}  // namespace engine
