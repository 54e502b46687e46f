// The hub through which the layers of the game find each other. It also keeps the rules of lives.
//
// Lives come back one at a time on the wall clock, also while the game is closed, so nothing counts
// down: each tick works out what has come due since the last.
#pragma once

#include "Classes/app/GameTables.h"

namespace gorvel {

class GVGameScene;
class GVMenuScene;

class GVDataManager {
public:
    // A friend's request for a life, or gift of one.
    struct askALifeRequest {
        std::string message;
        std::string senderName;
        std::string requestId;
        std::string responseId;
    };

    static GVDataManager* sharedManager() { return &shared<GVDataManager>(); }

    // Null unless that scene is the one on screen.
    GVGameScene* runningMatch() const;
    GVMenuScene* runningMenu() const;

    // From 0 to 5, whatever the store holds.
    int lives() const { return std::clamp(saved().get(keys::remainingLives), 0, maxLives); }
    // Starts a reload, unless one is pending already.
    void decreaseLife(int count);
    // Grants the lives that have come due, and tells how long the next one takes: " " for none.
    std::string getLifeLoadTime();

    // The reload's state lives in the store alone, where it cannot go stale.
    double getLifeUnlockTime() const { return saved().get(keys::nextLifeTime); }
    void setLifeUnlockTime(double time) { saved().set(keys::nextLifeTime, time); }
    bool getIsLifeNeedLoad() const { return saved().get(keys::lifeReloadPending); }
    void setLifeIsNeedLoad(bool pending) { saved().set(keys::lifeReloadPending, pending); }

    // Uploads the best score of every level below the top one.
    void saveScoreUsingDatamanger();
    void saveNewScoreInServer(int score, int levelId);

    GameMode gameMode = GameMode::none;
    std::string lifeLoadTimeText = " ";
    std::string facebookUserName;
    std::string facebookUserId;
    std::string facebookPictureUrl;
    std::string facebookAccessToken;
    std::vector<askALifeRequest> askALifeRequestVector;
    askALifeRequest currentAskALifeRequest;
    // Each registers itself as it is built, which is before it comes on screen.
    Weak<GVGameScene> gameScene;
    Weak<GVMenuScene> menuScene;

private:
    void grantDueLives(double now);
};

inline GVDataManager& hub() {
    return *GVDataManager::sharedManager();
}

}  // namespace gorvel
