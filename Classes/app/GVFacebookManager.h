// Drives the social network's plug-in: login, profile, friends, invitations and shares. It also shows
// the message pop-up that every screen uses, which has nothing social about it.
//
// A login asks for the permissions, then for the profile, and hands over to the game server's login.
// The busy indicator stays on the layer that started it until that has answered.
#pragma once

#include "Classes/Prelude.h"
#include "services/Services.h"

namespace gorvel {

namespace messages {
inline constexpr std::string_view offline = "Check Your Internet Connection!";
inline constexpr std::string_view noAd = "No Ad's Available Right Now!";
inline constexpr std::string_view adReward = "You have earned 5 coconuts. Comeback again to get more!";
inline constexpr std::string_view notSaved = "Your Progress Can't Be Saved! Please Free Up Some Space.";
}  // namespace messages

class GVFacebookManager : public SocialListener {
public:
    static GVFacebookManager* sharedManager() { return &shared<GVFacebookManager>(); }

    void setFacebookLisitener() { services().social->setListener(this); }
    void removeFacebookLisiner() { services().social->setListener(nullptr); }

    // Offline, each of these four only says so on the layer.
    void loginToFaceBook(Node* layer);
    void logOutFromFaceBook(Node* layer);
    // Logged out, these two start a login instead.
    void inviteFriends(Node* layer);
    void sharePic(Node* layer, std::string_view text);

    void fetchFaceBookFriends() { services().social->fetchFriends(); }

    // The message pop-up blocks its layer until it is closed, and then runs afterClose. A null layer
    // shows nothing.
    void noInterNetPopUp(Node* layer, std::string_view text, std::function<void()> afterClose = {});
    void connectToFaceBookPopup(Node* layer) { noInterNetPopUp(layer, "Connect To FaceBook"); }
    void removeInternetPopUp(Node* layer, Node* base);
    // The back key's way out of a message: closes the latest on the layer as its close button does.
    // False when the layer shows none.
    bool closeMessage(Node* layer);
    void loadLayerFromGameMode(Node* layer) { currentLayer = layer; }
    void showAdsPopUpForGAmeMode() { noInterNetPopUp(currentLayer, messages::adReward); }

    void onLogin(bool ok, const std::string& message) override;
    void onPermission(bool granted, const std::string& message) override;
    void onAPI(const std::string& tag, const std::string& json) override;
    void onFetchFriends(bool ok, const std::string& message) override;
    void onInviteFriendsResult(bool ok, const std::string& message) override;
    void onSharedSuccess(const std::string& message) override;
    void onSharedFailed(const std::string& message) override;
    void onSharedCancel() override;

    Weak<Node> currentLayer;

private:
    void askForPermissions();
    void showWaiting();
    void abandonLogin();
    bool ensureLoggedIn(Node* layer);
};

// Whether the device is online. When it is not, the message pop-up says so on the layer.
bool ensureOnline(Node* layer);
// The same for whether a rewarded video can be shown.
bool ensureAdReady(Node* layer);

}  // namespace gorvel
