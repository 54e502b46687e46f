#include "engine/net/HttpWorker.h"

#include <curl/curl.h>

#include <csignal>
#include <utility>

namespace engine {
namespace {

// libcurl cuts the wait short for its own timers, and wake() for everything else.
constexpr int longestWaitMs = 60 * 60 * 1000;

// Writing to a connection that the server has closed must not end the process.
void blockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

HttpWorker::HttpWorker(HttpLimits limits)
    : limits_(limits),
      queued_{.width = 1},
      immediate_{.width = limits.maxImmediateTransfers},
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

HttpWorker::~HttpWorker() {
    thread_.request_stop();
    const std::lock_guard lock(mutex_);
    wake();
}

void HttpWorker::add(std::uint64_t id, std::string url, HttpLane lane) {
    const std::lock_guard lock(mutex_);
    (lane == HttpLane::queued ? queued_ : immediate_).waiting.push_back({id, std::move(url)});
    unfinished_.insert(id);
    wake();
}

void HttpWorker::dropAll() {
    const std::lock_guard lock(mutex_);
    queued_.waiting.clear();
    immediate_.waiting.clear();
    unfinished_.clear();
    results_.clear();
    wake();
}

std::vector<HttpWorker::Result> HttpWorker::takeResults() {
    const std::lock_guard lock(mutex_);
    return std::exchange(results_, {});
}

bool HttpWorker::waitUntilDone(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return done_.wait_for(lock, timeout, [this] { return unfinished_.empty(); });
}

void HttpWorker::run(const std::stop_token& stop) {
    blockBrokenPipeSignal();
    // Loading the TLS library takes milliseconds, so it is done here and not by the first sender.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    shareMulti(multi);

    while (!stop.stop_requested()) {
        HttpTransfer::advanceAll(multi);
        bool started = false;
        for (Lane* lane : {&queued_, &immediate_}) {
            retire(*lane);
            while (startNext(*lane)) started = true;
        }
        if (!started) curl_multi_poll(multi, nullptr, 0, longestWaitMs, nullptr);
    }

    queued_.running.clear();
    immediate_.running.clear();
    shareMulti(nullptr);
    curl_multi_cleanup(multi);
}

// Takes the transfers that have ended or been dropped off the lane.
void HttpWorker::retire(Lane& lane) {
    for (auto entry = lane.running.begin(); entry != lane.running.end();) {
        entry = settle(entry->first, entry->second) ? lane.running.erase(entry) : std::next(entry);
    }
}

// Hands over the result of a transfer that has one. False while the transfer is to go on.
bool HttpWorker::settle(std::uint64_t id, HttpTransfer& transfer) {
    const std::lock_guard lock(mutex_);
    if (!unfinished_.contains(id)) return true;
    if (!transfer.ended()) return false;

    results_.push_back({id, transfer.takeResponse()});
    unfinished_.erase(id);
    done_.notify_all();
    return true;
}

bool HttpWorker::startNext(Lane& lane) {
    std::unique_lock lock(mutex_);
    if (lane.waiting.empty() || lane.running.size() >= lane.width) return false;
    const Job job = std::move(lane.waiting.front());
    lane.waiting.pop_front();
    lock.unlock();

    lane.running.try_emplace(job.id, multi_, job.url, limits_);
    return true;
}

void HttpWorker::shareMulti(CURLM* multi) {
    const std::lock_guard lock(mutex_);
    multi_ = multi;
}

// Called with the lock held. A thread that cannot be woken yet is about to look for work anyway.
void HttpWorker::wake() {
    if (multi_) curl_multi_wakeup(multi_);
}

}  // namespace engine
