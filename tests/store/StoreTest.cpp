// The store as a whole, and the tabs that trade.
#include <climits>

#include "Classes/app/GVPurchaseManager.h"
#include "Classes/menu/GVMenuScene.h"
#include "Classes/store/GVStoreLayer.h"
#include "StoreGame.h"

namespace gorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view offlineText = "Check Your Internet Connection!";
constexpr std::string_view askAFriend = "MenuScene/Store/Energy/Ask a friend btn.PNG";
constexpr std::string_view energySegment = "GameScene/MapBackGround/energy_bar.png";

// A new game starts with 3 gold, 3 diamonds and 3 of each power-up, and the expected numbers below
// build on that.
struct Store : testing::Test {
    // Reads the pop-up, and closes it.
    void expectMessage(std::string_view text) {
        EXPECT_TRUE(game.showsText(text)) << text;
        game.tap(pictures::closePopUp);
        EXPECT_FALSE(game.showsText(text)) << text;
    }

    std::vector<std::string> powerUpCounts() const {
        std::vector<std::string> counts;
        for (Node* badge : game.findAll("MenuScene/Store/Store_Powerups/Powerup counter.PNG")) {
            // The first label in a badge is its count. The badges come in the order of the cards:
            // slow-mo, thunder, magnet, heal.
            counts.push_back(textsWithin(*badge).at(0));
        }
        return counts;
    }

    // The prices on the cards, in their order, also those that are scrolled away.
    std::vector<std::string> packPrices() const {
        std::vector<std::string> prices;
        // Goes through the cards themselves, and takes the first label of each as its price; at()
        // throws for a card without one.
        for (Node* card : packGrid().content()->children()) prices.push_back(textsWithin(*card).at(0));
        return prices;
    }

    ScrollView& packGrid() const { return *game.the<ScrollView>(); }

    void scrollToLastPacks() {
        // Drags upwards from near the lower edge to near the upper one, then gives the list time
        // to come to rest, so that a price is tapped where it was found.
        game.drag(packGrid().toScreen().apply(packGrid().at(0.3, 0.1)),
                  packGrid().toScreen().apply(packGrid().at(0.3, 0.9)), 0.5s);
        game.run(2s);
    }

    // Taps a price, and answers the shop.
    void shop(std::string_view price, std::string_view answer) {
        game.tapText(price);
        answerSheet(game, answer);
    }

    StoreGame game;
};

TEST_F(Store, OpensOnTheDailyRewardsAndLeavesForANewMenuFromAnyTab) {
    game.openMenu();
    for (const char* tab : {"Daily Rewards", "Powerups", "Coconut", "Energy"}) {
        // The weak pointer tells whether the old menu was really destroyed: it lives on while the
        // store is open, and must be gone once a new menu has replaced it.
        const Weak<GVMenuScene> menu = game.the<GVMenuScene>();
        game.openStore();
        EXPECT_EQ(currentScene(), SceneNumber::store);
        EXPECT_THAT(game.openTabs(), ElementsAre("Daily Rewards"));

        game.openTab(tab);
        EXPECT_THAT(game.openTabs(), ElementsAre(tab));
        EXPECT_EQ(game.counters(), "3/3");

        game.leaveStore();
        EXPECT_EQ(currentScene(), SceneNumber::menu);
        EXPECT_FALSE(menu);
        EXPECT_FALSE(game.the<GVStoreLayer>());
    }
}

TEST_F(Store, OpensOnceOnTheTabThatAnotherScreenAskedFor) {
    const struct {
        bool energy;
        bool coconuts;
        const char* tab;
    } cases[] = {{true, false, "Energy"}, {false, true, "Coconut"}, {true, true, "Coconut"}};
    game.openMenu();
    for (const auto& [energy, coconuts, tab] : cases) {
        // The new menu goes straight on to the store without a tap. With both keys set the
        // coconuts win, and the request is used up, so leaving the store does not open it again.
        saved().set(keys::storePageCalled, energy);
        saved().set(keys::coconutPageCalled, coconuts);
        game.inFrame([] { director().replaceScene(GVMenuScene::createScene()); });
        game.run(2s);
        EXPECT_THAT(game.openTabs(), ElementsAre(tab));
        game.leaveStore();
        EXPECT_FALSE(game.the<GVStoreLayer>());
    }
}

TEST_F(Store, PaysFiveForTheDaysFirstAdAndOneForTheNext) {
    const auto watch = [this](std::string_view answer) {
        game.tap(pictures::watchAd);
        answerSheet(game, answer);
    };
    game.launchInto("Powerups");
    // A skipped ad pays nothing and does not use up the day's first one: the next still pays 5,
    // from 3 to 8. The one after it pays 1, without a pop-up.
    watch("Skip");
    EXPECT_EQ(game.gold(), 3);

    watch("Watch");
    EXPECT_EQ(game.counters(), "8/3");
    game.screenshot("store-ad-reward");
    expectMessage("You have earned 5 coconuts. Comeback again to get more!");

    game.openTab("Energy");
    watch("Watch");
    EXPECT_EQ(game.counters(), "9/3");
    EXPECT_EQ(game.gold(), 9);
    EXPECT_FALSE(game.shows(pictures::closePopUp));
}

TEST_F(Store, SaysWhyThereIsNoAd) {
    game.launchInto("Coconut");
    game.sandbox->ads().setInStock(false);
    game.tap(pictures::watchAd);
    game.screenshot("store-no-ad");
    game.openTab("Energy");
    EXPECT_THAT(game.openTabs(), ElementsAre("Coconut")) << "The pop-up lets touches through";
    expectMessage("No Ad's Available Right Now!");

    // There are ads again, so being offline is the only reason left for the second message.
    game.sandbox->ads().setInStock(true);
    game.sandbox->setOnline(false);
    game.tap(pictures::watchAd);
    expectMessage(offlineText);
}

TEST_F(Store, SellsEachPowerUpWhileTheGoldLasts) {
    saved().set(keys::goldCoconuts, 100);
    game.launchInto("Powerups");
    const auto buttons = game.findAll(pictures::buy);
    ASSERT_EQ(buttons.size(), 4);
    for (int card = 0; card < 4; ++card) {
        // The first card is bought once and the fourth four times: 1 + 2 + 3 + 4 = 10 purchases at
        // 10 gold use up the 100 exactly. The second event is therefore the first thunder
        // power-up.
        for (int times = 0; times <= card; ++times) game.tap(buttons[card]);
    }
    EXPECT_EQ(game.counters(), "0/3");
    EXPECT_THAT(powerUpCounts(), ElementsAre("4", "5", "6", "7"));
    EXPECT_THAT((std::array{saved().get(keys::slowMoPowerUps), saved().get(keys::thunderPowerUps),
                            saved().get(keys::magnetPowerUps), saved().get(keys::healPowerUps)}),
                ElementsAre(4, 5, 6, 7));
    EXPECT_EQ(game.storeEvents().size(), 10);
    EXPECT_EQ(game.storeEvents().at(1), "Powerups: ThunderPowerUp");
    game.screenshot("store-power-ups");

    // One gold short: the tap leads to the tab that sells coconuts, and neither takes gold nor
    // logs a sale.
    saved().set(keys::goldCoconuts, 9);
    game.tap(buttons[0]);
    EXPECT_THAT(game.openTabs(), ElementsAre("Coconut"));
    EXPECT_EQ(game.gold(), 9);
    EXPECT_EQ(game.storeEvents().size(), 10);
    game.openTab("Powerups");
    EXPECT_THAT(powerUpCounts(), ElementsAre("4", "5", "6", "7"));
}

TEST_F(Store, CopesWithCountsFromADamagedSave) {
    saved().set(keys::goldCoconuts, INT_MAX);
    saved().set(keys::diamondCoconuts, -7);
    saved().set(keys::magnetPowerUps, 128);
    saved().set(keys::healPowerUps, -1);
    game.launchInto("Daily Rewards");
    // The first day's 3 gold must not overflow a full count, which stays at INT_MAX, and a
    // negative number of diamonds reads as 0.
    game.tap(pictures::collect);
    EXPECT_EQ(game.counters(), fmt::format("{}/0", INT_MAX));

    saved().set(keys::goldCoconuts, 12345);
    game.openTab("Powerups");
    // This buys the heal power-up. Its saved -1 counts as none, so one purchase makes 1.
    game.tap(pictures::buy);
    EXPECT_THAT(powerUpCounts(), ElementsAre("3", "3", "128", "1"));
    game.screenshot("store-power-ups-rich");

    game.setLives(INT_MAX);
    game.openTab("Energy");
    // The bar has five segments at most, however many lives are saved.
    EXPECT_EQ(game.findAll(energySegment).size(), 5);
}

TEST_F(Store, ShowsTheShopsPricesWhereItHasThem) {
    game.launchInto("Coconut");
    EXPECT_THAT(packPrices(),
                ElementsAre("$0.99", "$1.99", "$4.99", "$9.99", "$19.99", "$39.99", "$2.49", "$5.49"));
    game.screenshot("store-coconuts");

    // The shop's list is not in the order of the cards: the third card shows entry 2, the fourth
    // entry 1 and the fifth entry 0. Cards without an entry fall back on the game's own prices.
    // The tab has to be opened again, as it takes the prices when it is built.
    GVPurchaseManager::sharedManager()->productPrices = {"p0", "Rp 1.299.000,00", "p2"};
    game.openTab("Energy");
    game.openTab("Coconut");
    EXPECT_THAT(packPrices(), ElementsAre("₹60.00", "₹120.00", "p2", "Rp 1.299.000,00", "p0", "₹2500.00",
                                          "₹120.00", "₹300.00"));
    game.screenshot("store-coconuts-mixed-prices");
}

TEST_F(Store, OfflineShowsItsOwnPricesAndSellsNoPack) {
    game.launchInto("Energy");
    game.sandbox->setOnline(false);
    game.openTab("Coconut");
    EXPECT_THAT(packPrices(), ElementsAre("₹60.00", "₹120.00", "₹300.00", "₹620.00", "₹1200.00", "₹2500.00",
                                          "₹120.00", "₹300.00"));
    // The tap is stopped before the shop is asked, so not even an attempt is logged.
    game.tapText("₹60.00");
    expectMessage(offlineText);
    EXPECT_THAT(game.storeEvents(), IsEmpty());
}

TEST_F(Store, CreditsAPackOnlyWhenItIsPaidFor) {
    game.launchInto("Coconut");
    // Each tap logs an attempt whatever the answer, but only a paid pack logs a success and is
    // credited: 3 + 250 = 253 gold, and later 3 + 5 = 8 diamonds.
    shop("$0.99", "Cancel");
    shop("$1.99", "Pretend it fails");
    EXPECT_EQ(game.counters(), "3/3");
    shop("$9.99", "Buy");
    EXPECT_EQ(game.counters(), "253/3");

    scrollToLastPacks();
    game.screenshot("store-coconuts-scrolled");
    shop("$2.49", "Buy");
    EXPECT_EQ(game.counters(), "253/8");
    EXPECT_EQ(game.gold(), 253);
    EXPECT_EQ(game.diamonds(), 8);
    EXPECT_FALSE(game.showsText("Please Wait"));
    EXPECT_THAT(game.storeEvents(), ElementsAre("Coconut set purchase attempt: 20GoldCoconuts",
                                                "Coconut set purchase attempt: 45GoldCoconuts",
                                                "Coconut set purchase attempt: 250GoldCoconuts",
                                                "Coconut set purchase Success: 250GoldCoconuts",
                                                "Coconut set purchase attempt: 5DiamondCoconut",
                                                "Coconut set purchase Success: 5DiamondCoconut"));
}

TEST_F(Store, StartsNoPurchaseForADragAndOneForADoubleTap) {
    game.launchInto("Coconut");
    const Point price = screenCentre(*game.findText("$0.99"));
    // A drag that begins on a price moves the list and buys nothing. The list has to settle
    // afterwards, because the same place on the screen is pressed again below.
    game.drag(price, price - Point(0, 25), 0.5s);
    game.run(1s);
    EXPECT_THAT(game.storeEvents(), IsEmpty());

    // The second tap follows at once, and must not start another purchase while the first is under
    // way.
    for (int taps = 0; taps < 2; ++taps) {
        game.press(price);
        game.lift();
    }
    EXPECT_EQ(game.storeEvents().size(), 1);
}

TEST_F(Store, RestoresAllLivesForTenGold) {
    // The middle case has exactly the price, and the last is one gold short, which leads to the
    // coconuts instead of a sale.
    const struct {
        int lives;
        int gold;
        bool sold;
    } cases[] = {{0, 25, true}, {4, 10, true}, {3, 9, false}};
    game.launchInto("Coconut");
    for (const auto& [lives, gold, sold] : cases) {
        SCOPED_TRACE(gold);
        game.setLives(lives);
        saved().set(keys::goldCoconuts, gold);
        // The page reads the lives when it is opened, so the test leaves it and comes back to have
        // the new number drawn.
        game.openTab("Powerups");
        game.openTab("Energy");
        EXPECT_EQ(game.findAll(energySegment).size(), lives);
        EXPECT_TRUE(game.showsText(std::to_string(lives)));
        game.screenshot(fmt::format("store-energy-{}", lives));

        game.tap(pictures::buy);
        EXPECT_EQ(saved().get(keys::remainingLives), sold ? 5 : lives);
        EXPECT_THAT(game.openTabs(), ElementsAre(sold ? "Energy" : "Coconut"));
        if (sold) {
            EXPECT_EQ(game.findAll(energySegment).size(), 5);
            EXPECT_TRUE(game.showsText("5"));
            // With all five lives there is nothing to restore or to ask for: both buttons only say
            // so, and the gold checked below has been charged once.
            for (const auto button : {pictures::buy, askAFriend}) {
                game.tap(button);
                expectMessage("Energy is full!");
            }
        }
        EXPECT_EQ(game.gold(), sold ? gold - 10 : gold);
        EXPECT_EQ(game.counters(), fmt::format("{}/3", game.gold()));
    }
    EXPECT_THAT(game.storeEvents(), ElementsAre("Lives: Restore Lives", "Lives: Restore Lives"));
}

TEST_F(Store, AsksFriendsForALifeOnlyWhenShortOnlineAndLoggedIn) {
    game.launchInto("Energy");
    EXPECT_FALSE(game.shows(askAFriend));
    game.screenshot("store-energy-full");

    // The button for asking friends appears only when a life is missing, and only once the tab has
    // been built again.
    game.setLives(4);
    game.openTab("Coconut");
    game.openTab("Energy");
    const auto ask = [this](bool online, bool loggedIn) {
        game.sandbox->setOnline(online);
        saved().set(keys::loggedIn, loggedIn);
        game.tap(askAFriend);
        game.run(0.5s);
    };
    ask(true, false);
    expectMessage("Connect To FaceBook");
    // With both missing, the login is asked for before the connection. No request sheet may open
    // until both are there.
    ask(false, false);
    expectMessage("Please Connect To Facebook!");
    ask(false, true);
    expectMessage(offlineText);
    EXPECT_FALSE(showsSheet());

    ask(true, true);
    EXPECT_FALSE(game.shows(pictures::closePopUp));
    answerSheet(game, "Ask");
}

}  // namespace
}  // namespace gorvel
