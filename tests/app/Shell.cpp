#include "Shell.h"

#include <httplib.h>

#include <mutex>
#include <thread>

#include "Classes/app/ActivtyIndicator.h"

namespace gorvel {

struct ScriptedServer::State {
    httplib::Server http;
    int port = 0;
    std::mutex mutex;
    std::string body;
    int status = 200;
    std::vector<std::string> requests;
    std::jthread thread;
};

ScriptedServer::ScriptedServer() : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.http.set_keep_alive_max_count(1);
    state.http.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(state.mutex);
        state.requests.push_back(request.target);
        response.status = state.status;
        response.set_content(state.body, "application/octet-stream");
    });
    state.port = state.http.bind_to_any_port("127.0.0.1");
    state.thread = std::jthread([&state] { state.http.listen_after_bind(); });
    while (!state.http.is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    state_->http.stop();
}

std::string ScriptedServer::url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", state_->port, path);
}

void ScriptedServer::answer(std::string body, int status) {
    const std::lock_guard lock(state_->mutex);
    state_->body = std::move(body);
    state_->status = status;
}

std::vector<std::string> ScriptedServer::takeRequests() {
    const std::lock_guard lock(state_->mutex);
    return std::exchange(state_->requests, {});
}

Shell::Shell() {
    services().settings.gameServerBaseUrl = server.url("/gorvel-v1/rest.php?");
    services().settings.facebookGraphBaseUrl = server.url("/graph/");
    services().settings.applicationKey = "24680";
    game.launch();
    layer = newLayer();
}

Layer* Shell::newLayer() {
    Layer* empty = Layer::create();
    game.inFrame([empty] { director().replaceScene(Scene::create(empty)); });
    return empty;
}

bool Shell::isBlocked() const {
    return game.the<ActivtyIndicator>() != nullptr;
}

}  // namespace gorvel
