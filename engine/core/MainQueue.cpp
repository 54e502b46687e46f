/*
 * Counts down the delay of each waiting task by the time given to runDue(), which runs those that
 * reach zero on its own caller's thread.
 */
#include "engine/core/MainQueue.h"

namespace engine {

void MainQueue::post(std::function<void()> task, double delaySeconds) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back({std::move(task), delaySeconds});
}

void MainQueue::runDue(double elapsedSeconds) {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(mutex_);
        for (Entry& entry : waiting_) {
            entry.secondsLeft -= elapsedSeconds;
            // A delay of 0.05 with calls of 0.02 leaves 0.03, 0.01 and then -0.01, so the task is
            // due on the third call.
            if (entry.secondsLeft <= 0) due.push_back(std::move(entry.task));
        }
        std::erase_if(waiting_, [](const Entry& entry) { return entry.secondsLeft <= 0; });
    }
    // Run without the lock, so that a task may itself post or clear.
    for (const auto& task : due) task();
}

void MainQueue::clear() {
    const std::lock_guard lock(mutex_);
    waiting_.clear();
}

}  // namespace engine
