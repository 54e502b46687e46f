// Stands between the game and the sandbox's server: it notes every request, and answers wrongly, late
// or never where a test says so. All else is passed on.
//
//     Game game;
//     ScriptedServer server;
//     server.reply("config.get", R"({"responseMsg":{"date_time":"2100-02-29"}})");
//
// A request goes by its "methodName", and one for a picture by ScriptedServer::pictures.
#pragma once

#include <condition_variable>
#include <mutex>
#include <set>
#include <vector>

#include "sandbox/server/LoopbackServer.h"

namespace gorvel {

class ScriptedServer {
public:
    using Request = LoopbackServer::Request;
    static constexpr const char* pictures = "picture";

    ScriptedServer();
    ~ScriptedServer();

    // Points the game here. The constructor does; do it again after a restart.
    void attach();

    // From now on.
    void reply(const std::string& method, std::string body, int status = 200);
    void passOn(const std::string& method);

    // Requests get no answer until released. Meanwhile game.waitsForReplies must be false.
    void hold(const std::string& method);
    void release(const std::string& method);

    // In the order of arrival.
    std::vector<Request> requests(const std::string& method) const;
    std::vector<std::string> methods() const;
    // Waits, in real time, until this many have arrived; false when they do not.
    bool awaitRequests(const std::string& method, std::size_t count = 1) const;

private:
    LoopbackServer::Reply answer(const Request& request);

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::string, LoopbackServer::Reply> replies_;
    std::set<std::string> held_;
    std::vector<Request> received_;
    std::string sandboxOrigin_;
    // Last, so that its threads end before the rest goes.
    LoopbackServer server_;
};

}  // namespace gorvel
