#include "engine/net/HttpTransfer.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

constexpr const char* allowedProtocols = "http,https";
constexpr long maxRedirects = 5;

// A proxy cannot reach this machine's loopback. Naming any host replaces the user's own list, so
// that is carried over.
std::string hostsWithoutProxy() {
    constexpr const char* loopback = "localhost,127.0.0.0/8,::1";
    const char* users = std::getenv("no_proxy");
    if (!users) users = std::getenv("NO_PROXY");
    if (!users) return loopback;
    return std::string_view(users) == "*" ? users : fmt::format("{},{}", loopback, users);
}

}  // namespace

HttpTransfer::HttpTransfer(CURLM* multi, const std::string& url, const HttpLimits& limits)
    : multi_(multi), easy_(curl_easy_init()), maxBodySize_(limits.maxBodySize) {
    if (!configure(url, limits) || curl_multi_add_handle(multi_, easy_) != CURLM_OK) end(CURLE_FAILED_INIT);
}

HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
}

void HttpTransfer::advanceAll(CURLM* multi) {
    int ignored = 0;
    curl_multi_perform(multi, &ignored);
    while (const CURLMsg* message = curl_multi_info_read(multi, &ignored)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<HttpTransfer*>(transfer)->end(message->data.result);
    }
}

// Taking fewer bytes than are offered ends the transfer with a write error.
std::size_t HttpTransfer::receive(const char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    if (self.response_.body.size() + count > self.maxBodySize_) return 0;
    self.response_.body.append(bytes, count);
    return count;
}

// An option that is refused fails the transfer: most of them are safeguards.
bool HttpTransfer::configure(const std::string& url, const HttpLimits& limits) {
    const auto set = [this](CURLoption option, auto value) {
        return curl_easy_setopt(easy_, option, value) == CURLE_OK;
    };
    return set(CURLOPT_URL, url.c_str()) &&                       //
           set(CURLOPT_PROTOCOLS_STR, allowedProtocols) &&        //
           set(CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols) &&  //
           set(CURLOPT_FOLLOWLOCATION, 1L) &&                     //
           set(CURLOPT_MAXREDIRS, maxRedirects) &&                //
           set(CURLOPT_SSL_VERIFYPEER, 1L) &&                     //
           set(CURLOPT_SSL_VERIFYHOST, 2L) &&                     //
           set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str()) &&
           set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count())) &&
           set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.transferTimeout.count())) &&
           set(CURLOPT_NOSIGNAL, 1L) &&
           set(CURLOPT_QUICK_EXIT, 1L) &&  // Abandoning a transfer does not wait for its name look-up.
           set(CURLOPT_WRITEFUNCTION, &receive) &&  //
           set(CURLOPT_WRITEDATA, this) &&          //
           set(CURLOPT_PRIVATE, this);
}

// The texts are libcurl's general ones, since its detailed ones may quote the URL.
void HttpTransfer::end(int curlCode) {
    ended_ = true;
    if (const auto result = static_cast<CURLcode>(curlCode); result != CURLE_OK) {
        response_ = {.error =
                         result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result)};
        return;
    }
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    if (status / 100 != 2) response_.error = fmt::format("The server answered with status {}", status);
}

}  // namespace engine
