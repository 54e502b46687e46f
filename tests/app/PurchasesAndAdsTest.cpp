/*
 * Drives the purchase manager and the ad listener as their plug-ins would, and checks what the
 * player is credited. A purchase blocks its layer until an ending arrives, and the tests call that
 * ending themselves, in whatever order they need. Rewards depend on saved flags, on the current
 * scene and on the day, so the ad tests set these before each call. The player starts with three
 * gold coconuts, which the expected sums include.
 */
#include "Classes/app/GVFacebookManager.h"
#include "Classes/app/GVPurchaseManager.h"
#include "Classes/app/IMListener.h"
#include "Shell.h"

namespace gorvel {
namespace {

int gold() {
    return saved().get(keys::goldCoconuts);
}

class Purchases : public Shell {
protected:
    GVPurchaseManager& manager = *GVPurchaseManager::sharedManager();
};

TEST_F(Purchases, BlockTheLayerUntilThePackIsCredited) {
    EXPECT_CALL(purchases, purchase("Golden_Treasure"));
    manager.purchase("Golden_Treasure", layer);
    EXPECT_TRUE(game.showsText("Please Wait"));

    EXPECT_CALL(analytics, logEvent("Store", "Coconut set purchase Success", "1200GoldCoconuts", 0));
    manager.onSuccess({"Golden_Treasure"});
    // The pack's 1200 on top of the three at the start.
    EXPECT_EQ(gold(), 1203);
    EXPECT_FALSE(isBlocked());
}

TEST_F(Purchases, AreCreditedEvenWhenTheirLayerIsGone) {
    manager.purchase("Some_Diamonds", layer);
    // This ends the layer that the purchase was started on, so the credit must not depend on it.
    newLayer();
    manager.onSuccess({"Some_Diamonds"});
    EXPECT_EQ(saved().get(keys::diamondCoconuts), 8);
    EXPECT_EQ(gold(), 3);
}

TEST_F(Purchases, AnyOtherEndOnlyUnblocks) {
    const std::function<void()> endings[] = {
        [&] { manager.onCanceled({"Pouch_of_gold"}); },
        [&] { manager.onFailure({"Pouch_of_gold"}, "declined"); },
        [&] { manager.onSuccess({"Unknown"}); },
    };
    EXPECT_CALL(analytics, logEvent).Times(0);
    for (const auto& ending : endings) {
        manager.purchase("Pouch_of_gold", layer);
        ending();
        EXPECT_FALSE(isBlocked());
        EXPECT_EQ(gold(), 3);
    }
}

TEST_F(Purchases, OnlyTheLatestPricesAreKept) {
    manager.onProductRequestFailure("");
    EXPECT_FALSE(manager.pricesLoaded);
    manager.onProductRequestSuccess({{.price = "1"}});
    // The second list replaces the first; appending would leave "1" in front.
    manager.onProductRequestSuccess({{.price = "2"}, {.price = "3"}});
    EXPECT_TRUE(manager.pricesLoaded);
    EXPECT_THAT(manager.productPrices, testing::ElementsAre("2", "3"));
}

class Ads : public Shell {
protected:
    Ads() { saved().set(keys::isInGameScene, false); }

    int rewardOn(SceneNumber scene) {
        const int before = gold();
        setCurrentScene(scene);
        // The 99 is there to be ignored: the pay is five or one whatever amount the ad names.
        listener.reward(rewardedAd, "coins", 99);
        return gold() - before;
    }

    IMListener listener;
};

TEST_F(Ads, TheDaysFirstVideoPaysFiveAndSaysSoOnTheCarousel) {
    GVFacebookManager::sharedManager()->loadLayerFromGameMode(layer);
    EXPECT_EQ(rewardOn(SceneNumber::modes), 5);
    EXPECT_TRUE(game.showsText(messages::adReward));
    game.screenshot("app-ad-reward");
    game.tap(closeButton);

    EXPECT_EQ(rewardOn(SceneNumber::modes), 1);
    EXPECT_EQ(rewardOn(SceneNumber::store), 1);
    // A full day later the next video counts as a first one again, in another scene too.
    game.world.time += 24 * 60 * 60;
    EXPECT_EQ(rewardOn(SceneNumber::store), 5);
    EXPECT_FALSE(isBlocked());
}

TEST_F(Ads, AReviveVideoPaysNothingAndLeavesTheDaysFive) {
    saved().set(keys::isInGameScene, true);
    saved().set(keys::calledAdScreen, true);
    EXPECT_EQ(rewardOn(SceneNumber::modes), 0);
    // The dismissal closes the revive, and the next video still gets the five because the unpaid
    // one did not use them up.
    listener.adViewWillDismissScreen(rewardedAd);
    EXPECT_EQ(rewardOn(SceneNumber::store), 5);
}

TEST_F(Ads, SilenceTheMusicAndAreCachedAgain) {
    saved().set(keys::chosenMusicVolume, 0.5f);
    listener.adViewWillPresentScreen(rewardedAd);
    EXPECT_EQ(audio().musicVolume(), 0);

    // Two requests over the four calls below, and both for "rewarded" although two calls name
    // another ad; asking for any other name would fail the test.
    EXPECT_CALL(ads, cache("rewarded")).Times(2);
    listener.adViewWillDismissScreen(rewardedAd);
    EXPECT_EQ(audio().musicVolume(), 0.5f);
    listener.adViewDidDismissScreen(rewardedAd);
    listener.adViewDidDismissScreen("other");
    listener.adViewDidFailToReceiveAdWithError("other", "no fill");
}

}  // namespace
}  // namespace gorvel
