// The game server's seven methods and the social network's profile pictures, for the one sample
// account. It keeps the account in a folder of its own, apart from the device's saved state.
//
// It is made on the main thread, and from then on used by one server thread alone.
#pragma once

#include <optional>
#include <vector>

#include "sandbox/Network.h"
#include "sandbox/Samples.h"
#include "sandbox/server/LoopbackServer.h"

namespace gorvel {

class GameServer {
public:
    static constexpr std::string_view restPath = "/gorvel-v1/rest.php";
    static constexpr std::string_view graphPath = "/graph/";

    using Request = LoopbackServer::Request;
    using Reply = LoopbackServer::Reply;

    struct Setup {
        std::filesystem::path folder;
        engine::Files assets;
        std::shared_ptr<const Network> network;
        std::string applicationKey;
        std::string socialToken;  // what a login must show
    };

    explicit GameServer(Setup setup) : setup_(std::move(setup)) {}

    Reply answer(const Request& request);

private:
    Reply picture(const std::string& path) const;
    Reply call(const Request& request);
    bool openAccount();

    Reply config() const;
    Reply logIn(const Request& request);
    Reply userInfo() const;
    Reply saveUserInfo(const Request& request);
    Reply saveScore(const Request& request);
    Reply leaderboards(const Request& request) const;
    Reply friendsLevelScores(const Request& request) const;

    int scoreOf(const samples::Person& person, int levelId) const;
    int levelOf(const samples::Person& person) const;
    std::string progressOf(const samples::Person& person, int levelId, const std::string& origin) const;
    std::vector<std::string> leadersOf(std::vector<samples::Person> people, int environment) const;

    Setup setup_;
    std::unique_ptr<engine::KeyValueStore> account_;
};

// A token that cannot be guessed. It does not draw on the game's chance, which tests seed.
std::string makeToken();

}  // namespace gorvel
