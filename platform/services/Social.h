// The social network: login, profile, friends, invitations and shares.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace gorvel {

struct SocialFriend {
    std::string id;
    std::string name;
    std::string firstName;
    std::string lastName;
    bool installed = false;
};

struct ShareInfo {
    enum class Kind { link, photo };

    Kind kind = Kind::link;
    std::string link;
    std::string title;
    std::string text;
    std::string picture;
};

class SocialListener {
public:
    virtual ~SocialListener() = default;

    virtual void onLogin(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onSharedSuccess(const std::string& /*message*/) {}
    virtual void onSharedFailed(const std::string& /*message*/) {}
    virtual void onSharedCancel() {}
    virtual void onAPI(const std::string& /*tag*/, const std::string& /*json*/) {}
    virtual void onPermission(bool /*granted*/, const std::string& /*message*/) {}
    virtual void onFetchFriends(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onInviteFriendsResult(bool /*ok*/, const std::string& /*message*/) {}
};

class SocialPlugin {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~SocialPlugin() = default;

    virtual void init() = 0;
    // Null unregisters. An event that finds no listener is lost.
    virtual void setListener(SocialListener* listener) = 0;

    // Logs the player in if need be; ends in onPermission.
    virtual void requestReadPermissions(const std::vector<std::string>& permissions) = 0;
    virtual void logout() = 0;
    // Both are empty while logged out.
    virtual std::string accessToken() const = 0;
    virtual std::string userId() const = 0;

    // Ends in onAPI with the same tag.
    virtual void graphRequest(const std::string& path, const std::string& method,
                              const Parameters& parameters, const std::string& tag) = 0;
    // Ends in onFetchFriends, after which `friends` has the list.
    virtual void fetchFriends() = 0;
    virtual std::vector<SocialFriend> friends() const = 0;

    virtual void showInviteDialog(const std::string& appLink, const std::string& previewPicture) = 0;
    virtual void showShareDialog(const ShareInfo& info) = 0;
};

}  // namespace gorvel
