// The first map after a login takes over the progress that the game server holds; if that fails, the
// next map tries again. Every map then compares top levels, uploads the best scores and asks for the
// leaderboards.
#include "Classes/app/Connection.h"
#include "Classes/app/GVDataManager.h"
#include "Classes/app/ServerRequest.h"
#include "Classes/map/GVLevelSelectionScene.h"
#include "Classes/map/GVLoadingScene.h"
#include "Classes/map/MapRules.h"

namespace gorvel {

namespace {

void askForProgress(Node* receiver, ServerRequest::Completion completion) {
    ServerRequest::forPlayer("user.getUserInfo")
        .with("other_user_id", 0)
        .onReply(receiver, std::move(completion))
        .send("GET HighScore");
}

// An account that has never played stands at 1.
int topLevelOf(const ServerProgress& progress) {
    return progress.currentLevel == 1 ? 0 : clampLevel(progress.currentLevel);
}

void raise(const Key<int>& key, int value) {
    if (value > saved().get(key)) saved().set(key, value);
}

void forgetProgress() {
    for (int level = 0; level < levelCount; ++level) {
        saved().set(keys::levelUnlocked(level), false);
        saved().set(keys::bestScore(level), 0);
        saved().set(keys::starCount(level), 0);
    }
    saved().set(keys::topLevel, 0);
}

void keepTheBetterOfEach(const ServerProgress& progress) {
    for (int level = 0; level < std::ssize(progress.levels); ++level) {
        const auto [score, stars] = progress.levels[level];
        if (score >= 0) saved().set(keys::levelUnlocked(level), true);
        raise(keys::bestScore(level), score);
        raise(keys::starCount(level), stars);
    }
}

// The marker stands on the top level, so that one is always open.
void raiseTopLevel(int level) {
    raise(keys::topLevel, level);
    saved().set(keys::levelUnlocked(level), true);
}

}  // namespace

void GVLevelSelectionScene::updateMapScreen() {
    askForProgress(this, [this](const ServerReply& reply) { onHttpRequestGetUnlockedLevel(reply); });
}

void GVLevelSelectionScene::onHttpRequestGetUnlockedLevel(const ServerReply& reply) {
    const auto progress = readProgress(reply.message);
    if (!progress || !saved().get(keys::isInLevelSelectionScene, true)) return;

    saved().set(keys::firstSyncDue, false);
    const int player = saved().get(keys::userId);
    const bool anotherAccount = saved().get(keys::previousUserId) != player;
    if (anotherAccount) {
        forgetProgress();
        saved().set(keys::previousUserId, player);
    }
    keepTheBetterOfEach(*progress);
    if (anotherAccount || saved().get(keys::topLevel) < progress->currentLevel) {
        raiseTopLevel(topLevelOf(*progress));
        updateWithNewMapScreen();
    }
}

void GVLevelSelectionScene::updateWithNewMapScreen() {
    saved().set(keys::isInLevelSelectionScene, false);
    http().dropAll();
    director().replaceScene(GVLoadingScene::createScene());
}

void GVLevelSelectionScene::getUserTopLevel() {
    askForProgress(this, [this](const ServerReply& reply) { onHttpRequestCompletedForTopLevel(reply); });
}

void GVLevelSelectionScene::onHttpRequestCompletedForTopLevel(const ServerReply& reply) {
    const auto currentLevel = readCurrentLevel(reply.message);
    if (!currentLevel) return;

    const bool online = HBGameUtility::checkIsNetworkAvailable();
    // Replies come in the order of their requests, so the first sync has failed.
    if (!isProgressSynced()) {
        if (online) getEnvironmentHighScoreAndFbFriendList();
        return;
    }
    if (const int serverTop = *currentLevel - 1; serverTop >= saved().get(keys::topLevel)) {
        raiseTopLevel(serverTop);
        if (online) getEnvironmentHighScoreAndFbFriendList();
    } else if (online) {
        saveUserTopLevel();
    }
    hub().saveScoreUsingDatamanger();
}

void GVLevelSelectionScene::saveUserTopLevel() {
    topLevelSaveRequest()
        .onReply(this, [this](const ServerReply&) { onHttpRequestCompletedsaveUserTopLevel(); })
        .send("GET Toplevel");
}

void GVLevelSelectionScene::onHttpRequestCompletedsaveUserTopLevel() {
    getEnvironmentHighScoreAndFbFriendList();
}

}  // namespace gorvel
