#pragma once

#include <cstddef>
#include <string>

#include "engine/net/HttpClient.h"

namespace engine {

// One GET on a libcurl multi handle, from its start to its response. Destroying it abandons it.
class HttpTransfer {
public:
    HttpTransfer(void* multi, const std::string& url, const HttpLimits& limits);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Runs every transfer on the multi handle as far as it goes without waiting.
    static void advanceAll(void* multi);

    bool ended() const { return ended_; }
    HttpResponse takeResponse() { return std::move(response_); }

private:
    static std::size_t receive(const char* bytes, std::size_t, std::size_t count, void* transfer);

    bool configure(const std::string& url, const HttpLimits& limits);
    void end(int curlCode);

    void* multi_;
    void* easy_;
    std::size_t maxBodySize_;
    HttpResponse response_;
    bool ended_ = false;
};

}  // namespace engine
