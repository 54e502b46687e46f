/*
 * Takes the player from the launch to the main menu. The partner's logo gives way after its delay
 * to the loading screen, which resets the last run's flags, builds its bar and disclaimer, asks
 * for the menu's pictures ahead of time and then leaves the rest to a timer. Each tick moves the
 * bar, and a full bar opens the menu. The bar measures time alone: no picture or friend request
 * still under way holds it back.
 */
#include "Classes/app/StartUpScreens.h"

#include "Classes/app/GVFacebookManager.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/GameTables.h"
#include "Classes/app/Styles.h"
#include "Classes/menu/GVMenuScene.h"

namespace gorvel {

namespace {

constexpr TextStyle loadingText{.font = fonts::archivo, .size = 25, .color = colors::black};

void addLogoOnWhite(Node* layer, std::string_view file) {
    layer->addChild(ColorLayer::create(colors::white));
    auto* logo = Sprite::create(file);
    layer->add(logo, screen().centre() + Point(0, logo->height() / 1.8));
}

// The process may have ended anywhere: in a match, under an ad, or on its way to the store.
void forgetLastRun() {
    for (const Key<bool>& flag : {keys::isInGameScene, keys::calledAdScreen, keys::storePageCalled,
                                  keys::isInLevelSelectionScene, keys::coconutPageCalled}) {
        saved().set(flag, false);
    }
    setCurrentScene(SceneNumber::loading);
}

}  // namespace

bool GVSplashNgoScene::init() {
    addLogoOnWhite(this, "MenuLoadingScreen/plovna_mail_logo.jpg.png");
    after(3, openLoadingScene);
    return true;
}

void GVSplashNgoScene::openLoadingScene() {
    director().replaceScene(GVMenuLoadingScreen::createScene());
}

bool GVMenuLoadingScreen::init() {
    forgetLastRun();
    addLogoOnWhite(this, "MenuLoadingScreen/company_logo.png");
    addBar();
    addDisclaimer();
    GVMenuScene::prefetchPictures();
    schedule(&GVMenuLoadingScreen::increaseLoadingBar, 0.05);
    if (saved().get(keys::loggedIn)) GVFacebookManager::sharedManager()->fetchFaceBookFriends();
    return true;
}

void GVMenuLoadingScreen::addBar() {
    const Point position = screen().at(0.5, 0.25);
    add(Sprite::create("MenuLoadingScreen/bar_empty.png"), position, 10)->setScale(0.8f);
    loadingBar = add(LoadingBar::create("MenuLoadingScreen/bar_fill.png", 0), position, 10);
    loadingBar->setName("LoadingBar");
    loadingBar->setScale(0.8f);
    add(Label::create("Loading...", loadingText), screen().at(0.5, 0.3), 1);
}

void GVMenuLoadingScreen::addDisclaimer() {
    constexpr std::string_view heading = "DISCLAIMER:";
    std::string text = fmt::format(
        "{}\nTHE OBJECTS SPECIFIED IN THE GAME ARE FOR REPRESENTATION PURPOSES ONLY. THE OBJECTS DON'T IMPLY "
        "THEIR CONDITION OF NEW/TRASH AND DEPICTED AS IN FOR BETTER IDENTIFICATION.",
        heading);
    // A build without a website has nowhere to send the reader.
    if (const std::string& site = services().settings.productSiteUrl; !site.empty()) {
        text += " PLEASE READ THE DETAILED TERM OF USE AND DISCLAIMERS AT " + site;
    }
    // Used as the width and height of the text box, not as a place. That works as long as the
    // screen's rectangle starts at 0, 0.
    const Point corner = screen().at(0.9, 0.8);
    auto* label =
        add(Label::create(text, loadingText.withSize(18), {{corner.x, corner.y}}), screen().at(0.5, 0.1), 1);
    // Counts letters from the start of the text, so the heading has to stay first and in plain
    // ASCII, where its 11 bytes are 11 letters.
    label->styleLetters(0, heading.size(), {.color = colors::red, .scale = 1.1f});
}

// The bar creeps to 60, then leaps once a second. The menu follows on the tick after it is full.
void GVMenuLoadingScreen::increaseLoadingBar(float) {
    const float percent = loadingBar->percent();
    // At 20 ticks a second, steps of 0.4 take about 7.5 seconds to pass 60.
    loadingBar->setPercent(percent + (percent <= 60 ? 0.4f : 20));
    // Tests the value from before this step, so the slower timer is set just once: at about 60.4
    // the bar goes to 80.4 and the interval changes, a second later it is full, and one more
    // second opens the menu.
    if (percent > 60 && percent < 70) {
        unschedule(&GVMenuLoadingScreen::increaseLoadingBar);
        schedule(&GVMenuLoadingScreen::increaseLoadingBar, 1);
    }
    if (percent >= 100) openMenu();
}

void GVMenuLoadingScreen::openMenu() {
    GVSoundManager* sound = GVSoundManager::sharedManager();
    sound->setBackGroundSoundVolume();
    sound->setBackGroundMusicVolume();
    sound->playMenuSceneBackGroundMusic();
    // Stops the ticks, so that a late one can't replace the scene again.
    unschedule(&GVMenuLoadingScreen::increaseLoadingBar);
    director().replaceScene(GVMenuScene::createScene());
}

}  // namespace gorvel
