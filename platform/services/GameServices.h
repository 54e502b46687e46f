// The platform's leaderboards and achievements, by name.
#pragma once

#include <string>

namespace gorvel {

enum class ConnectionStatus { connected = 1000, disconnected = 1001, error = 1002 };

class GameServicesListener {
public:
    using Text = const std::string&;

    virtual ~GameServicesListener() = default;

    virtual void onConnectionStatusChanged(ConnectionStatus /*status*/) {}
    virtual void onScoreSubmitted(Text /*leaderboard*/, int /*score*/) {}
    virtual void onIncrementalAchievementUnlocked(Text /*achievement*/) {}
    virtual void onIncrementalAchievementStep(Text /*achievement*/, int /*step*/) {}
    virtual void onIncrementalAchievementStepError(Text /*achievement*/, Text /*message*/) {}
    virtual void onAchievementUnlocked(Text /*achievement*/, bool /*newlyUnlocked*/) {}
    virtual void onAchievementUnlockError(Text /*achievement*/, Text /*message*/) {}
    virtual void onAchievementsLoaded(Text /*json*/) {}
    virtual void onSetSteps(Text /*achievement*/, int /*steps*/) {}
    virtual void onSetStepsError(Text /*achievement*/, Text /*message*/) {}
    virtual void onReveal(Text /*achievement*/) {}
    virtual void onRevealError(Text /*achievement*/, Text /*message*/) {}
    virtual void onMyScore(Text /*leaderboard*/, int /*score*/) {}
    virtual void onMyScoreError(Text /*leaderboard*/, Text /*message*/) {}
    virtual void onPlayerCenteredScores(Text /*leaderboard*/, Text /*json*/) {}
    virtual void onPlayerCenteredScoresError(Text /*leaderboard*/, Text /*message*/) {}
};

class GameServicesPlugin {
public:
    virtual ~GameServicesPlugin() = default;

    // Connects; ends in onConnectionStatusChanged.
    virtual void init() = 0;
    // Null unregisters.
    virtual void setListener(GameServicesListener* listener) = 0;

    virtual bool isConnected() const = 0;
    virtual std::string playerId() const = 0;
    // "name" or "display_name".
    virtual std::string accountField(const std::string& field) const = 0;

    virtual void showAchievements() = 0;
    virtual void showLeaderboard(const std::string& leaderboard) = 0;
    virtual void submitScore(const std::string& leaderboard, int score) = 0;
    virtual void unlockAchievement(const std::string& achievement) = 0;
};

}  // namespace gorvel
