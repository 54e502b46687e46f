// The login to the game server, which follows the one to the social network. It may have been started
// on any screen, and that screen may be gone when the reply comes.
#include "Classes/app/ActivtyIndicator.h"
#include "Classes/app/ServerRequest.h"
#include "Classes/map/GVLoadingScene.h"
#include "Classes/menu/GVMenuScene.h"
#include "Classes/menu/GVSettingLayer.h"

namespace gorvel {

namespace {

// An incomplete account, or one that no real server hands out, stores nothing, which leaves the player
// logged out. Ids start at 1: 0 is what the save holds for no account.
void storeAccount(const Json& account) {
    const auto name = account["name"].text();
    const auto token = account["access_token"].text();
    const auto userId = account["user_id"].integer();
    if (!name || !token || !userId) return;
    if (isLongerThanAnyName(*name) || token->size() > longestToken || *userId <= 0) return;
    logInfo("userID {}", *userId);

    if (saved().get(keys::previousUserId) == 0) saved().set(keys::previousUserId, *userId);
    saved().set(keys::userName, *name);
    saved().set(keys::accessToken, *token);
    saved().set(keys::userId, *userId);
    saved().set(keys::loggedIn, true);
    saved().set(keys::firstSyncDue, true);
}

}  // namespace

void GVMenuScene::loginToServer(Node* layer) {
    ServerRequest::anonymous("user.login")
        .withEncoded("name", hub().facebookUserName)
        .with("facebook_access_token", hub().facebookAccessToken)
        .withEncoded("avatar", hub().facebookPictureUrl)
        .with("android_push_token", "")
        .onReply(
            [layer = Weak<Node>(layer)](const ServerReply& reply) { onHttpRequestCompleted(reply, layer); })
        .send("GET test1");
    logInfo("Sent the login request");
}

void GVMenuScene::onHttpRequestCompleted(const ServerReply& reply, Node* layer) {
    storeAccount(reply.message);
    saved().set(keys::loginInProgress, false);
    ActivtyIndicator::PopIfActiveFromScene(layer);

    // The screens that look different to a logged-in player are built again.
    if (saved().get(keys::isInLevelSelectionScene)) {
        director().replaceScene(GVLoadingScene::createScene());
    } else if (currentScene() == SceneNumber::menu) {
        director().replaceScene(createScene());
    } else if (currentScene() == SceneNumber::settings) {
        const GVMenuScene* menu = hub().runningMenu();
        if (menu && menu->settingLayer) menu->settingLayer->openSetting();
    }
}

}  // namespace gorvel
