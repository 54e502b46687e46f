/*
 * Answers the game from the sample player and the records, and reports outcomes to the listener
 * through main-thread tasks. Being connected takes both a call of init() and a network that is
 * online.
 */
#include "sandbox/SandboxGameServices.h"

#include <charconv>

#include "sandbox/Records.h"
#include "sandbox/Samples.h"

namespace gorvel {

void SandboxGameServices::init() {
    // Set before the status is worked out, since isConnected() is false until then.
    started_ = true;
    const auto status = isConnected() ? ConnectionStatus::connected : ConnectionStatus::error;
    report([status](GameServicesListener& to) { to.onConnectionStatusChanged(status); });
}

std::string SandboxGameServices::playerId() const {
    return isConnected() ? std::to_string(samples::player.socialId) : "";
}

std::string SandboxGameServices::accountField(const std::string& field) const {
    return isConnected() && (field == "name" || field == "display_name") ? samples::player.name : "";
}

void SandboxGameServices::showAchievements() {
    records::showAchievements();
}

void SandboxGameServices::showLeaderboard(const std::string&) {
    records::showLeaderboard();
}

void SandboxGameServices::submitScore(const std::string& leaderboard, int score) {
    records::submitScore(score);
    report([leaderboard, score](GameServicesListener& to) { to.onScoreSubmitted(leaderboard, score); });
}

void SandboxGameServices::unlockAchievement(const std::string& achievement) {
    int number = 0;
    // Reads the leading digits, so "12" gives 12. A name without any leaves the 0.
    std::from_chars(achievement.data(), achievement.data() + achievement.size(), number);
    // The record changes here, as the capture is made, whether or not a listener hears of it
    // later.
    report([achievement, result = records::unlockAchievement(number)](GameServicesListener& to) {
        if (result == records::Unlock::unknown) {
            to.onAchievementUnlockError(achievement, "No such achievement");
        } else {
            to.onAchievementUnlocked(achievement, result == records::Unlock::first);
        }
    });
}

void SandboxGameServices::report(std::function<void(GameServicesListener&)> event) {
    engine::runOnMainThread([this, event = std::move(event)] {
        // Looked up when the task runs; without a listener the event is dropped.
        if (listener_) event(*listener_);
    });
}

}  // namespace gorvel
