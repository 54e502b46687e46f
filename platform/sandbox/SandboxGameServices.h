// The game-services plug-in's way to the player's records. It has one leaderboard, whatever the name,
// and an achievement's name is its number.
#pragma once

#include <functional>
#include <memory>

#include "sandbox/Network.h"
#include "services/GameServices.h"

namespace gorvel {

class SandboxGameServices : public GameServicesPlugin {
public:
    explicit SandboxGameServices(std::shared_ptr<const Network> network) : network_(std::move(network)) {}

    void init() override;
    void setListener(GameServicesListener* listener) override { listener_ = listener; }
    bool isConnected() const override { return started_ && network_->isOnline(); }
    std::string playerId() const override;
    std::string accountField(const std::string& field) const override;
    void showAchievements() override;
    void showLeaderboard(const std::string& leaderboard) override;
    void submitScore(const std::string& leaderboard, int score) override;
    void unlockAchievement(const std::string& achievement) override;

private:
    void report(std::function<void(GameServicesListener&)> event);

    std::shared_ptr<const Network> network_;
    GameServicesListener* listener_ = nullptr;
    bool started_ = false;
};

}  // namespace gorvel
