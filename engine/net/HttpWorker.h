#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransfer.h"

namespace engine {

enum class HttpLane { queued, immediate };

// The thread behind an HttpClient. Only ids, URLs and responses cross over to it, and it never holds
// the lock while it transfers, so no caller is kept waiting by the network.
class HttpWorker {
public:
    struct Result {
        std::uint64_t id;
        HttpResponse response;
    };

    explicit HttpWorker(HttpLimits limits);
    ~HttpWorker();

    void add(std::uint64_t id, std::string url, HttpLane lane);
    void dropAll();

    std::vector<Result> takeResults();
    // Waits until every job has left its result or been dropped.
    bool waitUntilDone(std::chrono::milliseconds timeout);

private:
    struct Job {
        std::uint64_t id;
        std::string url;
    };

    struct Lane {
        std::size_t width;
        std::deque<Job> waiting;                        // Guarded by mutex_.
        std::map<std::uint64_t, HttpTransfer> running;  // The thread's own.
    };

    void run(const std::stop_token& stop);
    void retire(Lane& lane);
    bool settle(std::uint64_t id, HttpTransfer& transfer);
    bool startNext(Lane& lane);
    void shareMulti(void* multi);
    void wake();

    const HttpLimits limits_;
    Lane queued_;
    Lane immediate_;

    std::mutex mutex_;
    std::condition_variable done_;
    void* multi_ = nullptr;  // Set for as long as the thread can be woken through it.
    std::set<std::uint64_t> unfinished_;
    std::vector<Result> results_;

    std::jthread thread_;
};

}  // namespace engine
