#include "Classes/app/ActivtyIndicator.h"
#include "Classes/app/GVDataManager.h"
#include "Classes/app/GVFacebookManager.h"
#include "Classes/app/Json.h"
#include "Classes/app/ServerRequest.h"
#include "Classes/app/Urls.h"
#include "Classes/map/GVLoadingScene.h"
#include "Classes/menu/GVMenuScene.h"

namespace gorvel {

namespace {

constexpr const char* profileTag = "me";

}  // namespace

void GVFacebookManager::loginToFaceBook(Node* layer) {
    currentLayer = layer;
    if (ensureOnline(layer)) askForPermissions();
}

void GVFacebookManager::onLogin(bool, const std::string& message) {
    if (message == "success") askForPermissions();
}

void GVFacebookManager::askForPermissions() {
    saved().set(keys::loginInProgress, true);
    showWaiting();
    http().dropAll();
    services().social->requestReadPermissions({"public_profile", "user_friends"});
}

// Once the layer has gone, no other may be blocked in its place: nothing would unblock that one.
void GVFacebookManager::showWaiting() {
    if (currentLayer) ActivtyIndicator::activityIndicatorOnScene("PLEASE WAIT", currentLayer);
}

void GVFacebookManager::onPermission(bool granted, const std::string&) {
    if (!granted) return abandonLogin();
    const std::string token = services().social->accessToken();
    if (token.size() > longestToken) return abandonLogin();
    showWaiting();
    hub().facebookAccessToken = token;
    services().social->graphRequest("me", "GET", {{"fields", "name,gender"}}, profileTag);
    fetchFaceBookFriends();
}

void GVFacebookManager::abandonLogin() {
    // Over, so that no screen takes a later pop-up's busy indicator for this login's.
    saved().set(keys::loginInProgress, false);
    ActivtyIndicator::PopIfActiveFromScene(currentLayer);
    // The map lost its pending requests when the login began.
    if (saved().get(keys::isInLevelSelectionScene)) director().replaceScene(GVLoadingScene::createScene());
}

void GVFacebookManager::onAPI(const std::string& tag, const std::string& json) {
    if (tag != profileTag) return;
    const auto name = Json::parse(json)["name"].text();
    if (!name) {
        logInfo("Json has errors!!!");
        return abandonLogin();
    }
    const std::string id = services().social->userId();
    if (id.size() > longestId || isLongerThanAnyName(*name)) return abandonLogin();
    hub().facebookUserName = *name;
    hub().facebookUserId = id;
    hub().facebookPictureUrl = profilePictureUrl(hub().facebookUserId);
    saved().set(keys::socialUserId, hub().facebookUserId);
    saved().set(keys::socialPictureUrl, hub().facebookPictureUrl);
    GVMenuScene::loginToServer(currentLayer);
}

void GVFacebookManager::onFetchFriends(bool, const std::string&) {
    std::string ids;
    // The list goes out with every request about friends, so one id longer than any real one would
    // make them all fail: that friend is left out.
    for (const SocialFriend& person : services().social->friends()) {
        if (person.id.size() <= longestId) ids += person.id + ',';
    }
    if (!ids.empty()) ids.pop_back();
    saved().set(keys::friendIds, ids);
}

void GVFacebookManager::logOutFromFaceBook(Node* layer) {
    if (!ensureOnline(layer)) return;
    http().dropAll();
    services().social->logout();
    saved().set(keys::answeredRequestIds, "");
    saved().set(keys::loggedIn, false);
    if (currentScene() == SceneNumber::menu) director().replaceScene(GVMenuScene::createScene());
}

}  // namespace gorvel
