// Builds the main menu.
#include "Classes/menu/GVMenuScene.h"

#include "Classes/GVGameScene/GVItemSprite/GVItemSprite.h"
#include "Classes/app/Connection.h"
#include "Classes/app/GVFacebookManager.h"
#include "Classes/app/GVGoogleAnalytics.h"
#include "Classes/app/GVPurchaseManager.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/IMListener.h"
#include "Classes/app/Widgets.h"
#include "Classes/menu/GVGameModeScene.h"
#include "Classes/store/GVStoreLayer.h"
#include "services/Services.h"

namespace gorvel {

namespace {

// How far a tilt of one g moves the tree and the title.
constexpr float parallaxReach = 80;

// The name brings its own extension, because these pictures end in both .png and .PNG.
std::string picture(std::string_view name) {
    return fmt::format("MenuScene/MainScene/{}", name);
}

// Stands a button on top of another, or hangs it below.
void stack(Node* button, const Node* neighbour, int direction) {
    // A direction of 1 goes up and -1 goes down. Half the sum of the heights makes the edges
    // touch: buttons 100 and 60 high end up 80 apart. The neighbour must already have its final
    // position.
    button->setPosition(neighbour->position() +
                        Point(0, direction * (neighbour->height() + button->height()) / 2));
}

}  // namespace

void GVMenuScene::prefetchPictures() {
    for (const char* name : {"BG.png", "Gorvel.png", "Tree.PNG", "Monkey.png"})
        textures().prefetch(picture(name));
}

bool GVMenuScene::init() {
    // Has to come before the menu loads any picture, so that only what earlier screens left behind
    // is dropped.
    textures().purge();
    http().dropAll();
    // A login that waited for the game server has lost its request with the rest, and is over.
    saved().set(keys::loginInProgress, false);

    setCurrentScene(SceneNumber::menu);
    saved().set(keys::isInGameScene, false);
    saved().set(keys::isInMenuScene, true);
    GVSoundManager::sharedManager()->resumeMenuMusic();

    // Each visit builds a new menu, so the hub and the purchase manager have to be pointed at this
    // one again.
    hub().menuScene = this;
    GVPurchaseManager::sharedManager()->menuScene = this;
    addMenuSceneUI();
    listenToKeyReleases([this](KeyCode key) { onExitButtonPressed(key); });
    connectPlugins();
    // Comes after the purge at the top, which would otherwise throw the prefetched picture away
    // again.
    GVGameModeScene::prefetchPictures();
    return true;
}

void GVMenuScene::connectPlugins() {
    services().ads->cache(rewardedAd);
    services().ads->setListener(std::make_shared<IMListener>());
    GVFacebookManager::sharedManager()->setFacebookLisitener();

    GVPurchaseManager* purchases = GVPurchaseManager::sharedManager();
    // Prices count as not loaded until the store answers anew. This reset and the listener both
    // precede init(), so that an early answer finds a listener and its result is not overwritten.
    purchases->pricesLoaded = false;
    services().purchases->setDebug(true);
    purchases->setIapLisitener();
    services().purchases->init();

    GVGoogleAnalytics::sharedManager()->startSession();
}

void GVMenuScene::addMenuSceneUI() {
    addScenery();
    // One menu holds all the buttons; the three calls below fill it and set their positions.
    Menu* menu = add(Menu::create(), {}, 1);
    addStage(*menu);
    addLeftButtons(*menu);
    addSocialButtons(*menu);

    schedule(&GVMenuScene::checkLife, 1.0);
    // Rewards are checked with any connection, logged in or not, while the badge poll below also
    // needs a login.
    if (connection() != Connection::offline) GVStoreLayer::checkRewards();
    // This is how a player who left a match for lives gets to the store: leaveForEnergyTab() sets
    // a saved flag and opens this menu.
    if (isStoreCalledFor()) onClickOpenStore();
    checkFaceBokkRequestPresent();
    if (connection() == Connection::loggedIn) startBadgePoll();
}

void GVMenuScene::addScenery() {
    add(Sprite::create(picture("BG.png")), screen().centre(), -5);

    Sprite* logo = Sprite::create(picture("Gorvel_Logo.png"));
    // 1 / 1.6 is 0.625 of the logo's size, half of which reaches its edge. The remaining eighth is
    // the gap to the left and lower edges of the screen.
    add(logo, screen().origin() + logo->at(1 / 1.6, 1 / 1.6));

    // Its picture only gives the skeleton a place.
    GVItemSprite* tree = GVItemSprite::create(picture("Tree.PNG"));
    tree->setOpacity(0);
    tree->addMenuTreeAnimation();
    // Kept as a member because accelerated() measures each shift from this resting place, as it
    // does for the title.
    treeHomePosition = {screen().right() - tree->width() / 3, screen().y + tree->height() / 2.4};
    treeSprite = add(tree, treeHomePosition, -4);

    titleHomePosition = {screen().centre().x, screen().top() * 0.83};
    titleSprite = add(Sprite::create(picture("Gorvel.png")), titleHomePosition);
    titleSprite->run(pulse(1, 1.1f, 0.99f));

    input().setAccelerometerEnabled(true);
    // Registered only after both sprites exist, since accelerated() uses their pointers without a
    // check.
    listenToAccelerometer([this](Acceleration acceleration) { accelerated(acceleration); });
}

void GVMenuScene::addStage(Menu& menu) {
    Sprite* base = Sprite::create(picture("Start base.png"));
    add(base, {screen().x + screen().width / 1.6, screen().y + base->height() / 1.8}, -2);

    GVItemSprite* monkey = GVItemSprite::create(picture("Monkey.png"));
    // Hidden for the same reason as the tree's picture: what the player sees is the animation,
    // while the picture's size still serves for placing it.
    monkey->setOpacity(0);
    monkey->addMenuMonkeyAnimation();
    // With a base 500 wide and a monkey 300 wide, the monkey stands 200 / 1.8, about 111, to the
    // right of the base's centre, so it reaches 11 past the base's right edge.
    add(monkey, {base->x() + (base->width() - monkey->width()) / 1.8, screen().y + monkey->height() / 1.8},
        -2);

    Node* play = addMenuButton(menu, MenuButtonId::play, "Start_btn.png", "Start_btnOC.png",
                               &GVMenuScene::onClickPlay);
    play->setPosition({base->x(), base->y() + base->height() / 4});
    play->run(pulse(0.8, 1.1f, 0.99f));
}

void GVMenuScene::addLeftButtons(Menu& menu) {
    Node* fanPage = addMenuButton(menu, MenuButtonId::fanPage, "Fan logo.png", "Fan logo.png",
                                  &GVMenuScene::onClickOpenFaceBookFanPage);
    fanPage->setPosition({screen().x + fanPage->width() / 1.4, screen().top() - fanPage->height() / 1.4});

    Node* achievements = addMenuButton(menu, MenuButtonId::achievements, "Achievement btn.png",
                                       "Achievement btnOC.png", &GVMenuScene::onClickOpenAchievements);
    Node* settings = addMenuButton(menu, MenuButtonId::settings, "Settings.png", "SettingsOC.png",
                                   &GVMenuScene::onClickOpenSetting);
    Node* leaderboard = addMenuButton(menu, MenuButtonId::leaderboard, "Leaderboard_Icon.png",
                                      "Leaderboard_IconOC.png", &GVMenuScene::onClickOpenLeaderBoard);
    storeButton = addMenuButton(menu, MenuButtonId::store, "Store_btn.png", "Store_btnOC.png",
                                &GVMenuScene::onClickOpenStore);

    // The column is built outwards from this button, which therefore gets its position first.
    // Settings hangs below it, the leaderboard stands above it, and the store goes on top of the
    // leaderboard.
    achievements->setPosition({screen().x + achievements->width() / 2, screen().centre().y});
    stack(settings, achievements, -1);
    stack(leaderboard, achievements, 1);
    stack(storeButton, leaderboard, 1);
}

void GVMenuScene::addSocialButtons(Menu& menu) {
    auto* invite = addMenuButton(menu, MenuButtonId::invite, "facebook_Invite.png", "facebook_InviteOC.png",
                                 &GVMenuScene::onClickOpenInvite);
    invite->setPosition({screen().right() - invite->width() / 1.5, screen().y + invite->height() / 1.2});

    Node* account = nullptr;
    if (saved().get(keys::loggedIn)) {
        account = addMenuButton(menu, MenuButtonId::socialLogin, "facebook_logout.PNG",
                                "facebook_logoutOC.PNG", &GVMenuScene::onClickLogOut);
    } else {
        account = addMenuButton(menu, MenuButtonId::socialLogin, "facebook_login.png", "facebook_loginOC.png",
                                &GVMenuScene::onClickOpensocialLogin);
        // Without a login the invite button is invisible but still made, because the account
        // button takes its position from it. It is disabled as well, since an invisible button
        // could still be tapped.
        invite->setOpacity(0);
        invite->setEnabled(false);
    }
    // Dividing by 1.8 and not by 2 leaves a gap: two buttons 90 high stand 100 apart, with 10
    // between them.
    account->setPosition({invite->x(), invite->y() + (invite->height() + account->height()) / 1.8});
}

GVLevelSelectionButton* GVMenuScene::addMenuButton(Menu& menu, MenuButtonId id, std::string_view normal,
                                                   std::string_view pressed, Handler handler) {
    // The handler is a pointer to a member, so it is wrapped in a call on this scene.
    auto* button = GVLevelSelectionButton::create(picture(normal), picture(pressed),
                                                  [this, handler] { (this->*handler)(); });
    button->buttonId = static_cast<int>(id);
    menu.addChild(button);
    return button;
}

void GVMenuScene::accelerated(Acceleration acceleration) {
    // Only the sideways tilt counts. At half a g the shift is 40, which moves the tree 40 to the
    // left and the title 40 to the right, so that they seem to lie at different depths.
    const Point shift{acceleration.x * parallaxReach, 0};
    // A new reading can arrive before the last move has ended, and two moves on one sprite would
    // pull against each other. Because the targets start from the home positions, the shifts do
    // not add up.
    treeSprite->stopActions();
    treeSprite->run(moveTo(0.5, treeHomePosition - shift));
    titleSprite->stopActions();
    titleSprite->run(moveTo(0.35, titleHomePosition + shift));
}

void GVMenuScene::checkLife(float) {
    // Runs once a second while the menu is open, so lives that come back are counted without the
    // player doing anything.
    hub().getLifeLoadTime();
}

}  // namespace gorvel
