// Calls the app's Java classes. Each call finds its class and its method afresh, and does nothing when
// there is no VM, class or method. It leaves neither a local reference nor an exception behind.
#pragma once

#include <initializer_list>
#include <string_view>
#include <variant>

#include "services/JavaSide.h"

namespace gorvel {

class JniJavaSide : public JavaSide {
public:
    // With dots, as in the settings.
    explicit JniJavaSide(std::string package);

    // False when the question cannot be asked.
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
    using Arguments = std::initializer_list<std::variant<int, std::string_view>>;

    void callActivity(const char* method, const char* signature, Arguments arguments = {}) const;
    void callNotifications(const char* method, const char* signature, Arguments arguments) const;

    std::string packagePath_;
};

}  // namespace gorvel
