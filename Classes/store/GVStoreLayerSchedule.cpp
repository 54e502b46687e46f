// The check that each main menu makes against the game server's date. It needs no open store.
#include "Classes/app/GVDataManager.h"
#include "Classes/app/GVLevelSelectionButton.h"
#include "Classes/app/ServerRequest.h"
#include "Classes/menu/GVMenuScene.h"
#include "Classes/store/GVStoreLayer.h"
#include "Classes/store/SavedStreak.h"

namespace gorvel {

void GVStoreLayer::checkRewards() {
    const Weak<GVMenuScene> asker = hub().menuScene;
    ServerRequest::anonymous("config.get")
        .onReply([asker](const ServerReply& reply) {
            if (asker && asker->isOnStage()) gettime(*asker, reply);
        })
        .send("GET HighScore");
}

void GVStoreLayer::gettime(GVMenuScene& mainMenu, const ServerReply& reply) {
    const auto today = parseServerDate(reply.message["date_time"].text().value_or(""));
    if (!today) return;

    mainMenu.serverYear = static_cast<int>(today->year());
    mainMenu.serverMonth = monthNumber(*today);
    mainMenu.serverDay = dayNumber(*today);
    checkReward(mainMenu, *today);
}

void GVStoreLayer::checkReward(GVMenuScene& mainMenu, Date today) {
    const Streak before = savedStreak();
    const Streak streak = streakOn(today, before);
    if (streak != before) {
        saveStreak(streak);
        // On a new day, the same friends can be given a life again.
        saved().set(keys::answeredRequestIds, "");
    }
    if (saved().get(keys::isInMenuScene)) mainMenu.storeButton->addSettingLabel(streak.waitingDay() != 0);
}

}  // namespace gorvel
