// A second way to the platform's leaderboard and achievements, through the game-services plug-in. The
// screens go through the Java side instead. Whatever the plug-in reports is only logged.
#pragma once

#include "services/Services.h"

namespace gorvel {

// The requests to the plug-in hand back nothing, so their outcome shows only in the listener
// methods, each of which ends in note. No state is kept here apart from the registration.
class GVGoogleManager : public GameServicesListener {
public:
    static GVGoogleManager* sharedManager() { return &engine::shared<GVGoogleManager>(); }

    void setGoogleListener();
    // Null takes this object's place as listener. Going back through setGoogleListener also runs
    // init again.
    void removeGoogleListener() { plugin().setListener(nullptr); }

    void showAcheivements() { plugin().showAchievements(); }
    void showLeaderBoard() { plugin().showLeaderboard(leaderboard); }
    // Scores go to the same board name that showLeaderBoard opens, so both use the one constant.
    void addScoreInLeaderBoard(int score) { plugin().submitScore(leaderboard, score); }
    void unlockAcheivements(const std::string& name) { plugin().unlockAchievement(name); }

    void onConnectionStatusChanged(ConnectionStatus status) override;
    void onScoreSubmitted(Text board, int score) override { note("Submitted", board, score); }
    void onIncrementalAchievementUnlocked(Text name) override { note("Completed", name); }
    // The int picks the number overload of note: step 3 of "x" is logged as "Game services:
    // Advanced: x 3".
    void onIncrementalAchievementStep(Text name, int step) override { note("Advanced", name, step); }
    void onIncrementalAchievementStepError(Text name, Text why) override { note("Not advanced", name, why); }
    void onAchievementUnlocked(Text name, bool isNew) override {
        note("Unlocked", name, isNew ? "new" : "again");
    }
    void onAchievementUnlockError(Text name, Text why) override { note("Not unlocked", name, why); }
    void onAchievementsLoaded(Text) override { note("Loaded", "achievements"); }
    void onSetSteps(Text name, int steps) override { note("Steps set", name, steps); }
    void onSetStepsError(Text name, Text why) override { note("Steps not set", name, why); }
    void onReveal(Text name) override { note("Revealed", name); }
    void onRevealError(Text name, Text why) override { note("Not revealed", name, why); }
    void onMyScore(Text board, int score) override { note("Own score", board, score); }
    void onMyScoreError(Text board, Text why) override { note("No own score", board, why); }
    void onPlayerCenteredScores(Text board, Text) override { note("Nearby scores", board); }
    void onPlayerCenteredScoresError(Text board, Text why) override { note("No nearby scores", board, why); }

private:
    static constexpr const char* leaderboard = "Highscore";

    // The plug-in is looked up on each call and dereferenced without a test, so the services must
    // be in place before any method here is used.
    static GameServicesPlugin& plugin() { return *services().gameServices; }
    // With no detail given, the log line simply ends after the subject and a space.
    static void note(std::string_view event, std::string_view subject, std::string_view detail = {});
    static void note(std::string_view event, std::string_view subject, int number);
};

}  // namespace gorvel
