/*
 * Checks that posted work runs on another thread while its completion waits for deliver() on the
 * caller's. Work that is done but undelivered still keeps the queue from being idle.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <semaphore>

#include "engine/core/WorkerQueue.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(WorkerQueue, WorksAwayFromTheCallerAndCompletesInOrderOnlyWhenAsked) {
    WorkerQueue queue;
    const auto caller = std::this_thread::get_id();
    std::atomic<int> onCaller = 0;
    std::vector<int> completed;
    for (int i = 0; i < 3; ++i) {
        queue.post([&] { onCaller += std::this_thread::get_id() == caller; },
                   [&completed, i] { completed.push_back(i); });
    }
    // The limit turns a stuck worker into a failure instead of a hang.
    ASSERT_TRUE(queue.waitUntilIdle(20s));
    EXPECT_FALSE(queue.idle());
    EXPECT_THAT(completed, testing::IsEmpty());
    queue.deliver();
    EXPECT_THAT(completed, testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(onCaller, 0);
    EXPECT_TRUE(queue.idle());
}

TEST(WorkerQueue, WhatIsDroppedIsNeverCompletedAndWhatWaitedNeverRuns) {
    WorkerQueue queue;
    std::binary_semaphore held(0);
    std::atomic<int> ran = 0;
    int completed = 0;
    // Blocks the worker, so that the second job is still waiting when everything is dropped.
    queue.post([&] { held.acquire(); }, [&] { ++completed; });
    queue.post([&] { ++ran; }, [&] { ++completed; });
    // Must return without waiting for the running job, which is released one line later.
    queue.dropAll();
    held.release();
    EXPECT_TRUE(queue.idle());

    queue.post([&] { ran += 10; }, [&] { ++completed; });
    ASSERT_TRUE(queue.waitUntilIdle(20s));
    queue.deliver();
    // A 1 here would mean that the dropped second job had run.
    EXPECT_EQ(ran, 10);
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace engine
