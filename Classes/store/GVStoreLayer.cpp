/*
 * Builds the frame of the store and supplies the steps that its tabs have in common. openStore
 * lays two panels of one size on the same spot: the tabs fill and empty contentPanel, while the
 * title, the tab row and the footer hang on buttonPanel and stay. A tab such as coconuts or energy
 * starts with beginTab, which clears away the tab before it, then adds its own pieces and the two
 * counters. Purchases for gold go through payGold, which either refreshes those counters or
 * switches to the coconut tab.
 */
#include "Classes/store/GVStoreLayer.h"

#include "Classes/GVGameScene/GVItemSprite/GVItemSprite.h"
#include "Classes/app/GVFacebookManager.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/Wallet.h"
#include "Classes/app/Widgets.h"
#include "Classes/menu/MenuOverlay.h"
#include "services/Services.h"

namespace gorvel {

namespace {

// Both panels use this picture, so positions worked out from the size of one also fit the other.
constexpr std::string_view panelPicture = "MenuScene/Store/Store BG.PNG";

// It comes in from beyond the left edge of the screen.
void slideInCounter(Node& panel, GVItemSprite* counter, Point target) {
    // A centre 1/1.8 of a width outside the edge hides the whole counter: one 180 wide starts 100
    // out, with 10 to spare.
    panel.add(counter, {screen().x - counter->width() / 1.8, target.y}, 2);
    slideTo(counter, target);
}

}  // namespace

void GVStoreLayer::openStore() {
    services().ads->cache(rewardedAd);
    setCurrentScene(SceneNumber::store);

    overlayLayer = addMenuOverlay();
    contentPanel = overlayLayer->add(Sprite::create(panelPicture), screen().centre(), 3);
    buttonPanel = overlayLayer->add(Sprite::create(panelPicture), screen().centre(), 3);
    // Hides just the second copy of the background. The panel is still needed as a parent.
    buttonPanel->setOpacity(0);

    addTitle();
    addTabButtons(*buttonPanel->add(Menu::create(), {}, 3));
    addFooterButtons();

    // The tab buttons must exist by now, since opening a tab disables its button. Daily rewards
    // are the default, and a saved request replaces them. If both requests are set, coconuts win
    // because they load last. Clearing the flags makes each request count for one opening.
    loadDailyRewardspage();
    if (saved().get(keys::storePageCalled)) loadEnergyLayer();
    if (saved().get(keys::coconutPageCalled)) loadCoconutLayer();
    saved().set(keys::storePageCalled, false);
    saved().set(keys::coconutPageCalled, false);
}

void GVStoreLayer::addTitle() {
    auto* title = Sprite::create("MenuScene/Store/Store Title.PNG");
    const Point middle = contentPanel->position();
    buttonPanel->add(title, middle + Point(0, contentPanel->height() - title->height()), 10);
    slideTo(title, middle + Point(0, contentPanel->height() / 2.7));
}

void GVStoreLayer::addTabButtons(Menu& menu) {
    struct Tab {
        StoreTab id;
        std::string_view name;
        void (GVStoreLayer::*load)();
        // From the middle of the row, in widths of a button.
        double across;
        // In heights of the panel, to which one height of the button is added: 0.7 of a panel 800
        // high and a button of 60 give 620.
        double up;
    };
    // The order here does not set the order on screen, which follows from across. With buttons 100
    // wide the centres lie 150 and 50 left of the middle, then 50 and 150 right of it, so
    // power-ups come first.
    static constexpr std::array<Tab, 4> tabs{{
        {StoreTab::coconuts, "Coconut", &GVStoreLayer::loadCoconutLayer, -0.5, 0.713},
        {StoreTab::powerUps, "Powerups", &GVStoreLayer::loadPowerUpLayer, -1.5, 0.7},
        {StoreTab::energy, "Energy", &GVStoreLayer::loadEnergyLayer, 0.5, 0.714},
        {StoreTab::dailyRewards, "Daily Rewards", &GVStoreLayer::loadDailyRewardLayer, 1.5, 0.7},
    }};

    for (const Tab& tab : tabs) {
        // The pictures are named for the tab, whose button is disabled just when it is open.
        const std::string closed = fmt::format("MenuScene/Store/{} btn_disable.PNG", tab.name);
        const std::string open = fmt::format("MenuScene/Store/{} btn_enable.PNG", tab.name);
        auto* button = GVLevelSelectionButton::create(closed, open, open, std::bind_front(tab.load, this));
        button->tabId = static_cast<int>(tab.id);
        menu.add(button, {contentPanel->x() + button->width() * tab.across,
                          buttonPanel->height() * tab.up + button->height()});
        tabButtons.push_back(button);
    }
}

void GVStoreLayer::addFooterButtons() {
    addFooterBackButton(buttonPanel);
    Node* watchAd = addWatchAdButton(
        buttonPanel, [this] { ShowAdd(); }, 3);
    slideInFromTheRight(watchAd, footerY(*buttonPanel, *watchAd));
}

// To be called before a tab adds anything, as it removes all that contentPanel holds. The
// countdown is stopped first, because its label and meter belong to the tab that is about to go.
void GVStoreLayer::beginTab(StoreTab tab) {
    playClick();
    stopCountdown();
    disableButtons(tab);
    contentPanel->removeAllChildren();
}

void GVStoreLayer::disableButtons(StoreTab tab) {
    for (auto* button : tabButtons) button->setEnabled(button->tabId != static_cast<int>(tab));
}

// Gold above diamond, with their centres that many of their own widths to the left of the edge.
void GVStoreLayer::addCoconutCounters(float edgeX, double widthsToTheLeft) {
    auto* gold = GVItemSprite::createGoldCounter();
    auto* diamond = GVItemSprite::createDiamondCounter();
    goldCoconutCounter = gold;
    diamondCoconutCounter = diamond;

    // With an edge at 600, a gold counter 100 wide and a distance of 1, the centre comes to rest
    // at 500.
    const Point place{edgeX - gold->width() * widthsToTheLeft, contentPanel->height() * 0.6 + gold->height()};
    slideInCounter(*contentPanel, gold, place);
    slideInCounter(*contentPanel, diamond, place - Point(0, gold->height() + diamond->height() / 2.8));
}

void GVStoreLayer::addCoconutCountersBeside(const Node& base) {
    addCoconutCounters(base.boundingBox().x, 1);
}

// Needs the counters of the open tab, so addCoconutCounters must have run since the last beginTab.
void GVStoreLayer::showBalances() {
    goldCoconutCounter->changeGoldCoconutLabel(wallet::count(keys::goldCoconuts));
    diamondCoconutCounter->changeDiamondCoconutLabel(wallet::count(keys::diamondCoconuts));
}

// A player who is short of gold is taken to the coconut packs instead.
bool GVStoreLayer::payGold(int price) {
    if (!wallet::spend(keys::goldCoconuts, price)) {
        loadCoconutLayer();
        return false;
    }
    showBalances();
    return true;
}

void GVStoreLayer::showMessage(std::string_view text) {
    GVFacebookManager::sharedManager()->noInterNetPopUp(overlayLayer, text);
}

// The ad listener pays the reward.
void GVStoreLayer::ShowAdd() {
    playClick();
    if (ensureAdReady(overlayLayer)) services().ads->show(rewardedAd);
}

}  // namespace gorvel
