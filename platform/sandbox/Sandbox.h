// The device's services and the game server, simulated, so that the whole game runs with no set-up.
#pragma once

#include <filesystem>
#include <memory>

#include "sandbox/SandboxAds.h"
#include "sandbox/SandboxJava.h"

namespace gorvel {

class LoopbackServer;

// Made after the engine and before the launch, and destroyed before the engine. It fills in
// services(), and starts its server unless the build names both of the addresses that this serves.
class Sandbox {
public:
    // Within the data folder: what the server knows, as opposed to the device.
    static constexpr const char* serverFolder = "sandbox-server";

    Sandbox(const std::filesystem::path& dataFolder, bool online);
    ~Sandbox();

    void setOnline(bool online) { network_->setOnline(online); }

    SandboxAds& ads() { return *ads_; }
    SandboxJava& java() { return *java_; }

private:
    void startServer(const std::filesystem::path& folder, const std::string& socialToken);

    std::shared_ptr<Network> network_;
    std::shared_ptr<SandboxAds> ads_;
    std::shared_ptr<SandboxJava> java_;
    std::unique_ptr<LoopbackServer> server_;
};

}  // namespace gorvel
