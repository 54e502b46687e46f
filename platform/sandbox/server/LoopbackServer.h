// An HTTP server that only this machine can reach. It hands every request to one function.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace gorvel {

class LoopbackServer {
public:
    struct Request {
        std::string origin;
        std::string target;  // the path and the query, as sent
        std::string path;
        std::multimap<std::string, std::string> parameters;

        // Decoded; empty when there is none.
        std::string operator[](const std::string& name) const;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        std::string location;  // for a redirection
    };
    // Called on the server's threads.
    using Handler = std::function<Reply(const Request&)>;

    // Takes any free port when the preferred one is 0 or in use.
    LoopbackServer(Handler handler, int threads, int preferredPort = 0);
    ~LoopbackServer();

    // 0 when no port could be had.
    int port() const { return port_; }
    // Without a final "/".
    std::string origin() const { return originAt(port_); }
    static std::string originAt(int port);

private:
    std::unique_ptr<httplib::Server> server_;
    int socket_ = -1;
    int port_ = 0;
    std::jthread thread_;
};

}  // namespace gorvel
