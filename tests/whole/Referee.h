// Watches a game, whoever plays it, for what must never happen, and counts what the play reaches.
#pragma once

#include <map>

#include "driver/Match.h"

namespace gorvel {

// How often each screen, state of a match and outcome has come up.
using Tally = std::map<std::string, int, std::less<>>;

// The buttons that a finger can get at: enabled, on the screen, and not beneath a pop-up's ground.
std::vector<Pressable*> reachableButtons();

class Referee {
public:
    Referee(Game& game, Tally& tally) : game_(game), tally_(tally) {}

    // To be called after every step.
    void watch();
    // The device has been changed for one with nothing saved.
    void forgetProgress() { progress_.clear(); }

    // The screen, or the state of the match on it.
    std::string_view situation() const { return situation_; }
    // The first thing that went wrong; empty while all is well.
    const std::string& fault() const { return fault_; }

private:
    std::string_view findSituation() const;
    std::string_view findMatchSituation(const GVGameScene& match) const;
    void checkMatch(const GVGameScene& match);
    void checkBelts(const GVGameLayer& play);
    void checkForDeadEnd();
    void checkCounts();
    void checkProgress();
    void require(bool condition, std::string_view complaint);
    // For a state that play may be in, but not stay in.
    void mustPass(bool state, std::string_view complaint);

    Game& game_;
    Tally& tally_;
    std::string fault_;
    std::string_view situation_;
    Weak<Scene> scene_;
    Weak<GVItemSprite> newestItem_;
    long ownedPowerUps_ = 0;
    std::vector<int> progress_;

    // In steps, which leave out the time in the background and jumps of the clock.
    int steps_ = 0;
    int inSituation_ = 0;
    int withoutButtons_ = 0;
    std::map<std::string_view, int> lasted_;
};

}  // namespace gorvel
