// A social network with one account, which stays logged in from one launch to the next.
//
// An event that finds no listener waits for the next one: the game asks for its friends before any
// screen listens.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "sandbox/Network.h"
#include "services/Social.h"

namespace gorvel {

class SandboxSocial : public SocialPlugin {
public:
    SandboxSocial(std::shared_ptr<const Network> network, std::string token)
        : network_(std::move(network)), token_(std::move(token)) {}

    static bool isLoggedIn();
    // What the login sheet's button does, without the event.
    static void logIn();

    void init() override {}
    void setListener(SocialListener* listener) override;
    void requestReadPermissions(const std::vector<std::string>& permissions) override;
    void logout() override;
    std::string accessToken() const override;
    std::string userId() const override;
    void graphRequest(const std::string& path, const std::string& method, const Parameters& parameters,
                      const std::string& tag) override;
    void fetchFriends() override;
    std::vector<SocialFriend> friends() const override;
    void showInviteDialog(const std::string& appLink, const std::string& previewPicture) override;
    void showShareDialog(const ShareInfo& info) override;

private:
    bool isReachable() const { return network_->isOnline() && isLoggedIn(); }
    void report(std::function<void(SocialListener&)> event);
    void deliverSoon();

    std::shared_ptr<const Network> network_;
    std::string token_;
    SocialListener* listener_ = nullptr;
    std::deque<std::function<void(SocialListener&)>> unheard_;
};

}  // namespace gorvel
