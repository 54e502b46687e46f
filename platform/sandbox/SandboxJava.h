// Answers the calls meant for the app's Java side, with no Java.
//
// At first one sample friend asks for a life and another gives one; each is delivered again and again
// until it is answered. Asking the friends for a life brings a new gift.
#pragma once

#include <memory>
#include <vector>

#include "sandbox/Network.h"
#include "services/JavaSide.h"

namespace gorvel {

class SandboxJava : public JavaSide {
public:
    static constexpr const char* asksForLife = "CAN I GET A LIFE";
    static constexpr const char* givesLife = "Take this Life";

    struct LifeRequest {
        std::string message;
        std::string senderName;
        std::string requestId;
        std::string responseId;
    };

    explicit SandboxJava(std::shared_ptr<Network> network);

    // What waits for an answer. Only the samples among these outlast the process.
    std::vector<LifeRequest> inbox;

    bool isConnectedToNetwork() override;
    void unlockAchievement(int number) override;
    void updateLeaderBoardScore(int score) override;
    void showAchievement() override;
    void showLeaderBoard() override;
    void googleShareWithMessage(const std::string& text) override;
    void getFaceBookGiftResponse() override;
    void onClickRequestButton() override;
    void giveGiftResponse(const std::string& requestId, const std::string& responseId) override;
    void removeRequestResponse(const std::string& responseId) override;
    void showLocalNotification(const std::string& text, int seconds, int id) override;
    void cancelLocalNotification(int id) override;

private:
    void receiveGift();

    std::shared_ptr<Network> network_;
};

}  // namespace gorvel
