#include "sandbox/server/LoopbackServer.h"

#include <fmt/core.h>
#include <httplib.h>

namespace gorvel {

namespace {

constexpr const char* host = "127.0.0.1";

}  // namespace

std::string LoopbackServer::Request::operator[](const std::string& name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? "" : found->second;
}

LoopbackServer::LoopbackServer(Handler handler, int threads, int preferredPort)
    : server_(std::make_unique<httplib::Server>()) {
    server_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // An idle connection would hold up the others, and the shutdown.
    server_->set_keep_alive_max_count(1).set_keep_alive_timeout(1).set_read_timeout(1).set_write_timeout(1);
    server_->set_tcp_nodelay(true);
    // The library's own options would let two running games share a port.
    server_->set_socket_options([this](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        socket_ = socket;
    });
    server_->set_pre_routing_handler(
        [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
            const Reply reply = handler({origin(), request.target, request.path, request.params});
            response.status = reply.status;
            response.set_content(reply.body, reply.contentType);
            if (!reply.location.empty()) response.set_header("Location", reply.location);
            return httplib::Server::HandlerResponse::Handled;
        });

    const bool gotPreferred = preferredPort > 0 && server_->bind_to_port(host, preferredPort);
    port_ = gotPreferred ? preferredPort : std::max(server_->bind_to_any_port(host), 0);
    if (port_ == 0) return;
    // The library's backlog of five overflows in a burst of uploads, which then wait a second each.
    listen(socket_, SOMAXCONN);
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    // Stopping it any earlier would have no effect.
    while (!server_->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    server_->stop();
}

std::string LoopbackServer::originAt(int port) {
    return fmt::format("http://{}:{}", host, port);
}

}  // namespace gorvel
