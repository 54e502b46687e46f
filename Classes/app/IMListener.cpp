/*
 * Follows a video ad from opening to reward. Music is muted while the ad shows and comes back on a
 * dismiss or a reward. The saved scene and match flags then decide what a reward means: coconuts
 * in the menus, or a revive in a match. Coconut rewards depend on a saved daily counter, and the
 * rewarded ad is cached again after a dismiss or a failed load.
 */
#include "Classes/app/IMListener.h"

#include "Classes/GVGameScene/GVGameLayer.h"
#include "Classes/GVGameScene/GVGameScene.h"
#include "Classes/app/GVDataManager.h"
#include "Classes/app/GVFacebookManager.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/Wallet.h"
#include "Classes/menu/GVMenuScene.h"
#include "Classes/store/GVStoreLayer.h"

namespace gorvel {

namespace {

constexpr int firstVideoReward = 5;
constexpr int laterVideoReward = 1;

GVGameLayer* runningMatchLayer() {
    const GVGameScene* match = hub().runningMatch();
    return match ? match->gameLayer : nullptr;
}

// A revive clears calledAdScreen and declining clears isInGameScene, so only the first dismiss event
// of a revive video that paid nothing gets through.
void onDismiss() {
    // This comes before the tests, so the music returns after any ad and not just after a revive
    // video.
    GVSoundManager::sharedManager()->restoreMusic();
    if (!saved().get(keys::isInGameScene, true) || !saved().get(keys::calledAdScreen)) return;
    if (GVGameLayer* match = runningMatchLayer()) match->skipReviveLayer();
}

// Days are told apart by the day of the month alone.
void startAdDay() {
    const int today = world().localTime().tm_mday;
    if (saved().get(keys::lastAdDay) == today) return;
    saved().set(keys::lastAdDay, today);
    // A count of 1 means that the day's first video is still to be paid.
    saved().set(keys::dailyAdsCount, 1);
}

// True for the day's first video.
bool payCoconuts() {
    const int count = saved().get(keys::dailyAdsCount);
    // At count 1 the video pays 5 and the count becomes 2; from then on each pays 1 and the count
    // stays at 2.
    const bool isFirst = count <= 1;
    if (isFirst) saved().set(keys::dailyAdsCount, count + 1);
    wallet::add(keys::goldCoconuts, isFirst ? firstVideoReward : laterVideoReward);
    return isFirst;
}

void showRewardInStore(bool wasFirst) {
    const GVMenuScene* menu = hub().runningMenu();
    // The coconuts are in the wallet by now, so without an open store there is just nothing to
    // refresh.
    if (!menu || !menu->storeLayer) return;
    GVStoreLayer& store = *menu->storeLayer;
    store.showBalances();
    if (wasFirst) GVFacebookManager::sharedManager()->noInterNetPopUp(store.overlayLayer, messages::adReward);
}

}  // namespace

void IMListener::adViewDidReceiveAd(const std::string& name) {
    logInfo("Ad {} is ready", name);
}

void IMListener::adViewDidFailToReceiveAdWithError(const std::string& name, const std::string& message) {
    logInfo("Ad {} failed to load: {}", name, message);
    services().ads->cache(rewardedAd);
}

void IMListener::adViewWillPresentScreen(const std::string&) {
    GVSoundManager::sharedManager()->muteMusic();
}

void IMListener::adViewDidDismissScreen(const std::string& name) {
    onDismiss();
    // The next video is requested right after this one closes, to have it ready for the next
    // offer.
    if (name == rewardedAd) services().ads->cache(rewardedAd);
}

void IMListener::adViewWillDismissScreen(const std::string&) {
    onDismiss();
}

void IMListener::adViewWillLeaveApplication(const std::string& name) {
    logInfo("Ad {} leads out of the game", name);
}

void IMListener::reward(const std::string&, const std::string&, double) {
    GVSoundManager::sharedManager()->restoreMusic();
    // The day has to be checked before payCoconuts reads the counter, or the first video of a new
    // day would pay 1 instead of 5.
    startAdDay();
    if (currentScene() == SceneNumber::store) {
        showRewardInStore(payCoconuts());
    } else if (saved().get(keys::isInGameScene, true)) {
        // A revive is the whole reward here: no coconuts are paid, and the day's first video is
        // not used up.
        if (GVGameLayer* match = runningMatchLayer()) match->removeReviveLayer();
    } else if (payCoconuts() && currentScene() == SceneNumber::modes) {
        GVFacebookManager::sharedManager()->showAdsPopUpForGAmeMode();
    }
}

}  // namespace gorvel
