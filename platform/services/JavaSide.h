// The app's Java side, in both directions. Operations are named after the Java methods; texts are UTF-8.
#pragma once

#include <string>

namespace gorvel {

class JavaSide {
public:
    virtual ~JavaSide() = default;

    virtual bool isConnectedToNetwork() = 0;

    virtual void unlockAchievement(int number) = 0;
    virtual void updateLeaderBoardScore(int score) = 0;
    virtual void showAchievement() = 0;
    virtual void showLeaderBoard() = 0;
    virtual void googleShareWithMessage(const std::string& text) = 0;

    // Fetches the friends' life requests and gifts, which come back through the JavaReceiver.
    virtual void getFaceBookGiftResponse() = 0;
    // Lets the player ask friends for a life.
    virtual void onClickRequestButton() = 0;
    virtual void giveGiftResponse(const std::string& requestId, const std::string& responseId) = 0;
    virtual void removeRequestResponse(const std::string& responseId) = 0;

    // Has the device show the text after that delay, whether the game runs or not.
    virtual void showLocalNotification(const std::string& text, int seconds, int id) = 0;
    virtual void cancelLocalNotification(int id) = 0;
};

// The game's end of the four native methods. Whichever thread Java entered them on, they arrive here
// on the main thread, in order.
class JavaReceiver {
public:
    virtual ~JavaReceiver() = default;

    virtual void updateResponseId(const std::string& message, const std::string& senderName,
                                  const std::string& requestId, const std::string& responseId) = 0;
    // Arrives at once; the pause before the list is rebuilt is the game's to make.
    virtual void addResponseInScrollView() = 0;
    virtual void setFaceBookReceivedIdNull() = 0;
    virtual void clearaskALifeRequestVector() = 0;
};

}  // namespace gorvel
