// The game's link to the app's Java side: what it asks there, and what it does when Java calls back
// with friends' life requests.
#pragma once

#include "Classes/app/GameTables.h"
#include "services/Services.h"

namespace gorvel {

class GVJniCommunicator : public JavaReceiver {
public:
    static GVJniCommunicator* sharedManager() { return &shared<GVJniCommunicator>(); }

    bool isConnetToNetworkAnd() { return java().isConnectedToNetwork(); }

    void unlockAchievement(Achievement achievement) {
        java().unlockAchievement(static_cast<int>(achievement));
    }
    void UpdateLeaderBoardScore(int score) { java().updateLeaderBoardScore(score); }
    void showAchievement() { java().showAchievement(); }
    void showAndroidLeaderBoard() { java().showLeaderBoard(); }
    void doGooglePlusShareWithMessage(const std::string& text) { java().googleShareWithMessage(text); }

    void checkFaceBookLifeRequest() { java().getFaceBookGiftResponse(); }
    void sendFaceBookLifeRequest() { java().onClickRequestButton(); }
    void giftRequestALife(const std::string& requestId, const std::string& responseId) {
        java().giveGiftResponse(requestId, responseId);
    }
    void removeFFaceBookRequestResponse(const std::string& responseId) {
        java().removeRequestResponse(responseId);
    }

    // The first two are for the main menu, and are dropped while another scene is on screen.
    void updateResponseId(const std::string& message, const std::string& senderName,
                          const std::string& requestId, const std::string& responseId) override;
    void addResponseInScrollView() override;
    void setFaceBookReceivedIdNull() override;
    void clearaskALifeRequestVector() override;

private:
    static JavaSide& java() { return *services().java; }
};

// A reminder that the device shows later, whether the game runs or not.
struct LocalNotification {
    LocalNotification() = delete;

    static void show(const std::string& text, int seconds, int id) {
        services().java->showLocalNotification(text, seconds, id);
    }
    static void cancel(int id) { services().java->cancelLocalNotification(id); }
};

// Unlocks an achievement, unless that has been done before.
void reportAchievementOnce(Achievement achievement);

}  // namespace gorvel
