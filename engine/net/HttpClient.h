#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

struct HttpResponse {
    std::string tag;    // The request's.
    int status = 0;     // 0 when no whole reply arrived.
    std::string body;   // Also that of an error page, but never part of a broken transfer.
    std::string error;  // Empty on success. Holds nothing of the URL, so it is safe to log.

    // A whole reply arrived, with a status of 2xx.
    bool succeeded() const { return error.empty(); }
};

// A GET request.
struct HttpRequest {
    std::string url;
    std::string tag;
    std::function<void(const HttpResponse&)> completion;  // May be empty.
};

struct HttpLimits {
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
    std::chrono::milliseconds transferTimeout = std::chrono::seconds(30);
    std::size_t maxBodySize = std::size_t{8} << 20;
    std::size_t maxImmediateTransfers = 8;
};

class HttpWorker;
enum class HttpLane;

// Fetches http and https URLs in the background. Main thread only: completions never leave it, so
// they may capture anything. Nothing is started until the first request.
class HttpClient {
public:
    explicit HttpClient(HttpLimits limits = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts when every request queued before it has ended.
    void send(HttpRequest request);
    // Starts at once, beside the queue, unless maxImmediateTransfers are under way already.
    void sendImmediate(HttpRequest request);

    // Abandons every request, without waiting; their completions are never called.
    void dropAll();

    // Calls the completions of the requests that have ended. These may send and drop.
    void deliver();

    // True when every request has been delivered or dropped.
    bool idle() const { return pending_.empty(); }

    // Waits until every request sent so far has ended, so that the next deliver() completes them all.
    // False when the time ran out first.
    bool waitUntilIdle(std::chrono::milliseconds timeout);

private:
    void submit(HttpRequest request, HttpLane lane);

    HttpLimits limits_;
    std::uint64_t lastId_ = 0;
    std::map<std::uint64_t, HttpRequest> pending_;
    std::unique_ptr<HttpWorker> worker_;
};

}  // namespace engine
