#include "engine/core/WorkerQueue.h"

#include <utility>

namespace engine {

// The thread ends with the task under way, as the last member to go.
WorkerQueue::~WorkerQueue() {
    dropAll();
}

void WorkerQueue::post(std::function<void()> work, std::function<void()> completion) {
    completions_.emplace(++lastId_, std::move(completion));
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back({lastId_, std::move(work)});
    }
    if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    wake_.notify_one();
}

void WorkerQueue::dropAll() {
    std::deque<Task> dropped;
    {
        const std::lock_guard lock(mutex_);
        dropped = std::exchange(waiting_, {});
        ended_.clear();
        running_ = 0;
        done_.notify_all();
    }
    // What a completion has captured may call back in as it is destroyed, so the list is emptied first.
    const auto abandoned = std::exchange(completions_, {});
}

void WorkerQueue::deliver() {
    if (idle()) return;
    std::vector<std::uint64_t> ended;
    {
        const std::lock_guard lock(mutex_);
        ended = std::exchange(ended_, {});
    }
    for (const std::uint64_t id : ended) {
        auto entry = completions_.extract(id);
        if (entry && entry.mapped()) entry.mapped()();  // Unless dropped by an earlier completion.
    }
}

bool WorkerQueue::waitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return done_.wait_for(lock, timeout, [this] { return waiting_.empty() && running_ == 0; });
}

void WorkerQueue::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
        Task task = std::move(waiting_.front());
        waiting_.pop_front();
        running_ = task.id;
        lock.unlock();
        task.work();
        task.work = nullptr;
        lock.lock();
        // A task dropped while it ran has no one to hear of it.
        if (running_ == task.id) ended_.push_back(task.id);
        running_ = 0;
        done_.notify_all();
    }
}

}  // namespace engine
