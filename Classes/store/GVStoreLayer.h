// The store lies over the main menu and shows one tab at a time. It keeps no copy of what the player
// owns: a tab is built from the saved keys. Each trade is made whole within the frame of its tap, whose
// writes reach the disk together, so nothing here may flush between paying and receiving.
#pragma once

#include <array>
#include <vector>

#include "Classes/Prelude.h"
#include "Classes/store/RewardSchedule.h"

namespace gorvel {

class GVItemSprite;
class GVLevelSelectionButton;
class GVMenuScene;
struct CoconutPack;
struct ServerReply;

enum class StoreTab { powerUps = 1, coconuts = 2, energy = 3, dailyRewards = 4 };

class GVStoreLayer : public Layer {
public:
    static GVStoreLayer* create() { return engine::create<GVStoreLayer>(); }

    // Builds the store over the data hub's main menu. To be called once.
    void openStore();

    // Asks the game server for its date, on behalf of the data hub's main menu. The reply moves the
    // streak of daily rewards on, and badges that menu's Store button while a reward is waiting.
    static void checkRewards();

    // Puts the saved balances on the counters.
    void showBalances();

    // Each tab builds its own.
    Weak<GVItemSprite> goldCoconutCounter;
    Weak<GVItemSprite> diamondCoconutCounter;
    // The parent of the panels and of every pop-up over the store.
    Weak<ColorLayer> overlayLayer;

private:
    // GVStoreLayer.cpp: what all tabs share.
    void addTitle();
    void addTabButtons(Menu& menu);
    void addFooterButtons();
    void beginTab(StoreTab tab);
    void disableButtons(StoreTab tab);
    void addCoconutCounters(float edgeX, double widthsToTheLeft);
    void addCoconutCountersBeside(const Node& base);
    bool payGold(int price);
    void showMessage(std::string_view text);
    void ShowAdd();

    // GVStoreLayerPowerUps.cpp
    void loadPowerUpLayer();
    Sprite* addPowerUpCard(std::size_t powerUpCardIndex, Point position, Menu& menu);
    static Label* addPowerUpCountPlaceHolder(Sprite& card);
    static void addLabelToPowerUp(Node& button);
    void onpowerUpPurchase(const GVLevelSelectionButton& button);
    void changePowerUplabels();

    // GVStoreLayerCoconuts.cpp
    void loadCoconutLayer();
    void addPackCards(Node& grid);
    void addPackOffer(Sprite& card, std::size_t packIndex);
    static void addCoconutTabChilds(Sprite& card, Button& button, std::size_t packIndex);
    void onPackPurchase(const CoconutPack& pack);

    // GVStoreLayerEnergy.cpp
    void loadEnergyLayer();
    void addRestoreButton(Sprite& base);
    void addAskAFriendButton(const Sprite& base);
    void showLives();
    void onRestoreLives();
    void onAskAFriend();

    // GVStoreLayerSchedule.cpp
    static void gettime(GVMenuScene& mainMenu, const ServerReply& reply);
    static void checkReward(GVMenuScene& mainMenu, Date today);

    // GVStoreLayerRewards.cpp
    void loadDailyRewardLayer();
    void loadDailyRewardspage();
    Sprite* addTimer();
    void addCoconutTree(const Sprite& timerBase);
    void addDayStrip(int dueDay);
    void addRewardsData(GVLevelSelectionButton& button, int day);
    void armCollectButtons(int dueDay);
    void addTickMark();
    void onRewardClick(const GVLevelSelectionButton& button);
    void onCollectAllClick();
    void addCoconutInDailyRewards(const GVLevelSelectionButton& button);
    void stopCountdown();
    void setRemainingTime(float);
    void graduallyIncreaseTime(float);
    void changeTimeMeter(float percent);

    // The open tab lies on the first; the second, an invisible twin, carries what outlasts a tab.
    Sprite* contentPanel = nullptr;
    Sprite* buttonPanel = nullptr;
    std::vector<GVLevelSelectionButton*> tabButtons;

    // The rest point into a tab, and hold only while that tab is open.

    // In the order of the cards.
    std::array<Label*, 4> powerUpCountLabels{};

    Sprite* energyMeter = nullptr;
    Label* livesCountLabel = nullptr;

    std::vector<GVLevelSelectionButton*> dailyRewardButtons;
    GVLevelSelectionButton* collectAllButton = nullptr;
    GVLevelSelectionButton* coconutTreeButton = nullptr;
    Label* countdownLabel = nullptr;
    LoadingBar* timeMeter = nullptr;
    int tickedDays = 0;
    int currentHour = 0;
    int timeMeterStep = 0;
};

}  // namespace gorvel
