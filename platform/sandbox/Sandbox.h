// The device's services and the game server, simulated, so that the whole game runs with no set-up.
#pragma once

#include <filesystem>

namespace gorvel {

// Made after the engine and before the launch, and destroyed before the engine.
class Sandbox {
public:
    Sandbox(const std::filesystem::path& dataFolder, bool online);

    void setOnline(bool online) { online_ = online; }

private:
    bool online_;
};

}  // namespace gorvel
