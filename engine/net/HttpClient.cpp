#include "engine/net/HttpClient.h"

#include <utility>

#include "engine/net/HttpWorker.h"

namespace engine {

HttpClient::HttpClient(HttpLimits limits) : limits_(limits) {}

HttpClient::~HttpClient() {
    dropAll();
}

void HttpClient::send(HttpRequest request) {
    submit(std::move(request), HttpLane::queued);
}

void HttpClient::sendImmediate(HttpRequest request) {
    submit(std::move(request), HttpLane::immediate);
}

void HttpClient::dropAll() {
    if (worker_) worker_->dropAll();
    // What a completion has captured may call back in as it is destroyed, so the list is emptied first.
    const auto dropped = std::exchange(pending_, {});
}

void HttpClient::deliver() {
    if (idle()) return;
    for (auto& [id, response] : worker_->takeResults()) {
        auto entry = pending_.extract(id);
        if (!entry) continue;  // Dropped by an earlier completion of this batch.

        HttpRequest& request = entry.mapped();
        response.tag = std::move(request.tag);
        if (request.completion) request.completion(response);
    }
}

bool HttpClient::waitUntilIdle(std::chrono::milliseconds timeout) {
    return idle() || worker_->waitUntilDone(timeout);
}

void HttpClient::submit(HttpRequest request, HttpLane lane) {
    if (!worker_) worker_ = std::make_unique<HttpWorker>(limits_);
    worker_->add(++lastId_, std::move(request.url), lane);
    pending_.emplace(lastId_, std::move(request));
}

}  // namespace engine
