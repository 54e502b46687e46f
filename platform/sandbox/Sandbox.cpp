/*
 * Puts simulated plug-ins in the place of the device's services and, where an address is missing,
 * points the game's settings at a server in this process. One Network is shared by the server and
 * the plug-ins that take it, so a change of setOnline() reaches them together. The constructor
 * fills in the services first; startServer() then opens a port and writes its addresses into the
 * settings.
 */
#include "sandbox/Sandbox.h"

#include "engine/storage/KeptFiles.h"
#include "sandbox/SandboxAnalytics.h"
#include "sandbox/SandboxGameServices.h"
#include "sandbox/SandboxPurchases.h"
#include "sandbox/SandboxSocial.h"
#include "sandbox/server/GameServer.h"
#include "services/Services.h"

namespace gorvel {

using namespace engine;

namespace {

namespace fs = std::filesystem;

// The game stores the address of the player's picture and names cached pictures after theirs, so the
// server goes back to its last port whenever it can.
constexpr Key<int> lastPort{"sandbox.port", 0};

// Kept names carry the address without slashes and colons, so the prefix loses them too: host:80/x
// becomes host80x.
void forgetPicturesFrom(int port) {
    std::string prefix = LoopbackServer::originAt(port) + std::string(GameServer::graphPath);
    std::erase_if(prefix, [](char letter) { return letter == '/' || letter == ':'; });
    KeptFiles kept(files(), saved());
    for (const std::string& name : kept.names()) {
        if (name.starts_with(prefix)) kept.remove(name);
    }
}

// Reads the clock and books itself again a second later, without end. The waiting task holds a
// share of the Network, which can therefore outlive the Sandbox.
void keepTime(const std::shared_ptr<Network>& network) {
    network->readClock();
    runOnMainThread([network] { keepTime(network); }, 1);
}

}  // namespace

Sandbox::Sandbox(const fs::path& dataFolder, bool online)
    : network_(std::make_shared<Network>()),
      ads_(std::make_shared<SandboxAds>(network_)),
      java_(std::make_shared<SandboxJava>(network_)) {
    network_->setOnline(online);
    // The social plug-in and the server must hold the same token, so it is made once here.
    const std::string socialToken = makeToken();

    Services& device = services();
    device.social = std::make_shared<SandboxSocial>(network_, socialToken);
    device.purchases = std::make_shared<SandboxPurchases>(network_);
    device.ads = ads_;
    device.analytics = std::make_shared<SandboxAnalytics>();
    device.gameServices = std::make_shared<SandboxGameServices>(network_);
    device.java = java_;
    if (device.settings.gameServerBaseUrl.empty() || device.settings.facebookGraphBaseUrl.empty()) {
        startServer(dataFolder / serverFolder, socialToken);
    }
}

Sandbox::~Sandbox() = default;

void Sandbox::startServer(const fs::path& folder, const std::string& socialToken) {
    Settings& settings = services().settings;
    // The server's thread gets a copy, since the game has yet to set its own search path.
    Files assets = files();
    assets.setSearchPaths({"IPADNormal"});
    const auto game = std::make_shared<GameServer>(
        GameServer::Setup{folder, std::move(assets), network_, settings.applicationKey, socialToken});
    keepTime(network_);

    const int previousPort = saved().get(lastPort);
    server_ = std::make_unique<LoopbackServer>(
        [game](const LoopbackServer::Request& request) { return game->answer(request); }, 1, previousPort);
    // Port 0 means that nothing listens. Leaving here keeps the saved port for the next launch and
    // the empty addresses empty.
    if (server_->port() == 0) return logError("the sandbox's game server found no free port");
    if (server_->port() != previousPort) {
        forgetPicturesFrom(previousPort);
        saved().set(lastPort, server_->port());
    }

    // Each address is checked by itself, so one that the build names stays.
    if (settings.gameServerBaseUrl.empty()) {
        settings.gameServerBaseUrl = fmt::format("{}{}?", server_->origin(), GameServer::restPath);
    }
    if (settings.facebookGraphBaseUrl.empty()) {
        settings.facebookGraphBaseUrl = fmt::format("{}{}", server_->origin(), GameServer::graphPath);
    }
}

}  // namespace gorvel
