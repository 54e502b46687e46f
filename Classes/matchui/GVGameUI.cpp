// The match's fixed screen and its count-down.
#include "Classes/matchui/Match.h"
#include "services/Services.h"

namespace gorvel {

namespace {
constexpr std::string_view dimOverlay = "GameScene/Black overlay.PNG";
}

void GVGameUI::prefetchPictures() {
    textures().prefetch(dimOverlay);
}

void GVGameUI::addGameUI() {
    match().gameManager->initialisePowerUps();
    addBackground();

    pauseButton = addButton(
        &match(), "GameScene/Hud/Pause btn.PNG", "GameScene/Hud/Pause btnOC.PNG", {},
        [this] { onClickPauseGame(); }, 7);
    // Stepping back from the top right corner by the button's own centre keeps the whole button on
    // the screen.
    pauseButton->setPosition(screen().at(1, 1) - pauseButton->centre());

    if (saved().get(keys::environmentChanging, true)) {
        match().gameLayer->initialiseGameUI();
    } else {
        pauseButton->setEnabled(false);
        // With countDownNumber at 3, the ticks show 3, 2 and 1, a second apart, and the fourth
        // finds 0 and starts play. The first digit therefore comes one second after the screen
        // does.
        schedule(&GVGameUI::addCountDown, 1);
    }
    services().ads->cache(rewardedAd);
}

void GVGameUI::addBackground() {
    const EnvironmentEntry& place = GVLevelManager::sharedManager()->environment();
    match().add(Sprite::create(place.backGroundImage), screen().centre(), -1);
    match().add(Sprite::create(dimOverlay), screen().centre())->setOpacity(150);
}

void GVGameUI::addCountDown(float) {
    // Tested before anything is shown, so that no picture or sound is asked for the number 0.
    if (countDownNumber <= 0) {
        unschedule(&GVGameUI::addCountDown);
        // This also frees the pause button and the power-ups, unless the first lesson is to come.
        match().gameLayer->initialiseGameUI();
        return;
    }
    audio().playEffect(fmt::format("Sounds/{}.mp3", countDownNumber));
    auto* digit = GVItemSprite::create(fmt::format("GameScene/{}.png", countDownNumber));
    match().add(digit, screen().centre(), 10);
    digit->setScale(0.01f);
    // The digit grows for 1.1 seconds and then removes itself, so it is still there for a moment
    // when the next one appears. The call captures the digit because countDownNumber has moved on
    // by then.
    digit->run(sequence(scaleTo(1.1, 1.6f), call([digit] { removeCountDownImage(digit); })));
    --countDownNumber;
}

void GVGameUI::removeCountDownImage(Node* digit) {
    match().removeChild(digit);
}

}  // namespace gorvel
