/*
 * Handles what Java reports about life requests, and reports achievements to Java once. The
 * once-only rule rests on a saved flag for each achievement, so it holds across restarts.
 */
#include "Classes/app/GVJniCommunicator.h"

#include "Classes/app/GVDataManager.h"
#include "Classes/menu/GVMenuScene.h"

namespace gorvel {

void GVJniCommunicator::updateResponseId(const std::string& message, const std::string& senderName,
                                         const std::string& requestId, const std::string& responseId) {
    if (hub().runningMenu())
        GVMenuScene::updateFacebookResponseIds(message, senderName, requestId, responseId);
}

void GVJniCommunicator::addResponseInScrollView() {
    Scene* scene = director().runningScene();
    if (!scene) return;
    // The menu is looked up again after the half second, because another scene may be running by
    // then.
    scene->after(0.5, [] {
        if (GVMenuScene* menu = hub().runningMenu()) menu->addResponseInScrollView();
    });
}

void GVJniCommunicator::setFaceBookReceivedIdNull() {
    saved().set(keys::receivedRequestIds, "");
}

void GVJniCommunicator::clearaskALifeRequestVector() {
    hub().askALifeRequestVector.clear();
}

void reportAchievementOnce(Achievement achievement) {
    // Achievements count from 1 and the keys from 0, so level5, with value 1, uses entry 0.
    const Key<bool>& unreported = keys::achievementUnreported[static_cast<int>(achievement) - 1];
    if (!saved().get(unreported)) return;
    saved().set(unreported, false);
    GVJniCommunicator::sharedManager()->unlockAchievement(achievement);
}

}  // namespace gorvel
