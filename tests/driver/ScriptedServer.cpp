/*
 * Stands between the game and the sandbox's server: each request is recorded, waits while its
 * method is held, and then gets a scripted reply or a redirect to the sandbox. Requests are
 * answered on the server's threads while the test scripts and reads from its own, so mutex_ guards
 * the state they share. changed_ signals both a new request and the end of a hold.
 */
#include "driver/ScriptedServer.h"

#include <algorithm>

#include "services/Services.h"

namespace gorvel {

namespace {

// One for each transfer that the game's client can have under way, and some for dropped ones.
constexpr int threads = 16;

std::string methodOf(const ScriptedServer::Request& request) {
    // Picture requests are known by their path, and all count as one method whoever is pictured.
    return request.path.ends_with("/picture") ? ScriptedServer::pictures : request["methodName"];
}

}  // namespace

ScriptedServer::ScriptedServer()
    : server_([this](const Request& request) { return answer(request); }, threads) {
    attach();
}

ScriptedServer::~ScriptedServer() {
    const std::lock_guard lock(mutex_);
    // A request still waiting in answer would keep its server thread busy for ever, so every hold
    // ends before the members are destroyed.
    held_.clear();
    changed_.notify_all();
}

// Points the current settings at this server, and can be called again when they have been renewed.
// An address that already leads here is not taken for the sandbox's, or redirects would come back
// in a circle.
void ScriptedServer::attach() {
    const std::lock_guard lock(mutex_);
    Settings& settings = services().settings;
    for (std::string* url : {&settings.gameServerBaseUrl, &settings.facebookGraphBaseUrl}) {
        // The search for a slash starts behind the scheme, so host:81/api gives the origin
        // host:81. Without a further slash the whole address is the origin.
        const std::string origin = url->substr(0, url->find('/', std::string_view("http://").size()));
        if (origin != server_.origin()) sandboxOrigin_ = origin;
        url->replace(0, origin.size(), server_.origin());
    }
}

void ScriptedServer::reply(const std::string& method, std::string body, int status) {
    const std::lock_guard lock(mutex_);
    replies_[method] = {status, std::move(body)};
}

void ScriptedServer::passOn(const std::string& method) {
    const std::lock_guard lock(mutex_);
    replies_.erase(method);
}

void ScriptedServer::hold(const std::string& method) {
    const std::lock_guard lock(mutex_);
    held_.insert(method);
}

void ScriptedServer::release(const std::string& method) {
    const std::lock_guard lock(mutex_);
    held_.erase(method);
    changed_.notify_all();
}

std::vector<ScriptedServer::Request> ScriptedServer::requests(const std::string& method) const {
    const std::lock_guard lock(mutex_);
    // A copy is filtered, so the record stays complete and the caller can read the result without
    // the lock.
    std::vector<Request> found = received_;
    std::erase_if(found, [&](const Request& request) { return methodOf(request) != method; });
    return found;
}

std::vector<std::string> ScriptedServer::methods() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> found;
    std::ranges::transform(received_, std::back_inserter(found), methodOf);
    return found;
}

bool ScriptedServer::awaitRequests(const std::string& method, std::size_t count) const {
    std::unique_lock lock(mutex_);
    // Requests that came before this call count too, as do those still held. After 20 s without
    // enough of them the result is false.
    return changed_.wait_for(lock, std::chrono::seconds(20), [&] {
        return std::cmp_greater_equal(std::ranges::count(received_, method, methodOf), count);
    });
}

LoopbackServer::Reply ScriptedServer::answer(const Request& request) {
    const std::string method = methodOf(request);
    std::unique_lock lock(mutex_);
    // Recording comes before the wait, so a test can see that a held request has arrived.
    received_.push_back(request);
    changed_.notify_all();
    // Waiting gives up the lock, so other requests and the test can go on meanwhile.
    changed_.wait(lock, [&] { return !held_.contains(method); });
    // The reply is looked up after the wait, so one scripted during the hold still applies.
    if (const auto scripted = replies_.find(method); scripted != replies_.end()) return scripted->second;
    // Status 307 has the client repeat the request unchanged, with the same HTTP method and body.
    return {.status = 307, .location = sandboxOrigin_ + request.target};
}

}  // namespace gorvel
