// The bar: its button, the slider with the four icons, and the touch that uses one.
#include "Classes/GVGameScene/MatchParts.h"
#include "Classes/app/GVGoogleAnalytics.h"
#include "Classes/app/Wallet.h"
#include "Classes/app/Widgets.h"

namespace gorvel {

namespace {

struct BarEntry {
    PowerUp powerUp;
    std::string_view picture;
    std::string_view analyticsLabel;
    // Divides the widths that make up its distance from the icon before.
    double spacing;
    float entrancePeriod;
};

// The order is that of the icons on the slider, and powerUps uses the same indexes. The first
// entry also gives the button its picture while the panel is closed.
constexpr std::array<BarEntry, 4> bar{{
    {PowerUp::slowMo, "GameScene/Hud/Slow mo.PNG", "Slow Mo", 1.3, 0.4f},
    {PowerUp::heal, "GameScene/Hud/Heal.PNG", "Heal", 1.8, 0.5f},
    {PowerUp::thunder, "GameScene/Hud/Thunderbolt.PNG", "ThunderBolt", 1.7, 0.5f},
    {PowerUp::magnet, "GameScene/Hud/Magnet.PNG", "Magnet", 1.6, 0.8f},
}};

constexpr std::string_view closedDisc = "GameScene/Hud/Powerup_base.PNG";
constexpr double cycleSeconds = 2;
constexpr double autoHideSeconds = 5;

// In the timer mode the heal adds to the clock.
bool healsClock(PowerUp powerUp) {
    return powerUp == PowerUp::heal && hub().gameMode == GameMode::timer;
}

std::string_view pictureOf(const BarEntry& entry) {
    return healsClock(entry.powerUp) ? "GameScene/Hud/Clock_iconPower.PNG" : entry.picture;
}

}  // namespace

GVGameScene& GVGameManager::scene() const {
    // The cast is not checked, so this layer must be a child of a GVGameScene before anything here
    // asks for the scene or the match.
    return *static_cast<GVGameScene*>(parent());
}

GVGameLayer& GVGameManager::match() const {
    return *scene().gameLayer;
}

void GVGameManager::initialisePowerUps() {
    scene().listenToTouches({
        .began = [this](const Touch& touch) { return onTouchBegan(touch); },
        .ended = [this](const Touch&) { onTouchEnded(); },
        .cancelled = [this](const Touch&) { releasePowerUp(); },
    });
    powerUpSlider = scene().add(Sprite::create("GameScene/Hud/Powerup slider.PNG"), {}, depth::powerUpSlider);
    // sliderParked measures the slider itself, so it can be placed only once it exists. The icons
    // in turn are placed from the slider and therefore come later.
    powerUpSlider->setPosition(sliderParked());
    addButton();
    addIcons();
    addMagnets();
}

void GVGameManager::addButton() {
    // The namespace is spelled out because the member of the same name would hide the free
    // function.
    powerUpButton = gorvel::addButton(
        &scene(), "GameScene/Hud/Powerup base.PNG", {}, {}, [this] { showPowerUps(); }, depth::powerUpButton);
    powerUpButton->setPosition(screen().at(1, 0.85) - powerUpButton->at(0.5, 0));
    powerUpButton->setEnabled(false);
    buttonBase = powerUpButton->add(Sprite::create(closedDisc), powerUpButton->centre());
    buttonIcon = powerUpButton->add(Sprite::create(bar[0].picture), powerUpButton->centre(), 1);
    buttonIcon->setScale(0.6f);
    schedule(&GVGameManager::displayPowerUpSimultaneously, cycleSeconds);
}

void GVGameManager::addIcons() {
    for (std::size_t i = 0; i < bar.size(); ++i) {
        powerUps[i] = scene().add(GVPowerUpSprite::create(pictureOf(bar[i])), {}, depth::powerUpIcon);
        powerUps[i]->powerUpType = bar[i].powerUp;
        powerUps[i]->showPowerUpCount(wallet::count(powerUpStock(bar[i].powerUp)));
        // iconPlace also measures the icons before this one, so they have to be created from the
        // first to the last.
        powerUps[i]->setPosition(iconPlace(i));
    }
}

Point GVGameManager::sliderParked() const {
    // The centre lies half the slider's width beyond the right edge of the screen, which keeps the
    // whole slider out of sight.
    return screen().at(1, 0.847) + powerUpSlider->at(0.5, 0);
}

// On the slider, wherever that is now.
Point GVGameManager::iconPlace(std::size_t index) const {
    const double own = powerUps[index]->width() / bar[index].spacing;
    if (index == 0) return powerUpSlider->position() + Point(own - powerUpSlider->width() / 2, 0);
    return iconPlace(index - 1) + Point(powerUps[index - 1]->width() / bar[index].spacing + own, 0);
}

void GVGameManager::displayPowerUpSimultaneously(float) {
    for (Sprite* face : {buttonBase, buttonIcon}) face->run(turnBy(0.5, 360));
    buttonIcon->setPicture(pictureOf(bar[iconCycleIndex]));
    // After the last icon the cycle begins again at the first.
    iconCycleIndex = (iconCycleIndex + 1) % bar.size();
}

void GVGameManager::showPowerUps() {
    if (powerUpPanelOpen) return hidePowerUp();
    showPowerUp();
    // Has to follow showPowerUp, whose stopPanel clears all timers. A panel that the match opens
    // as a hint calls showPowerUp directly and so does not close by itself after five seconds.
    schedule(&GVGameManager::checkPowerUpIsDisplayed, autoHideSeconds);
}

void GVGameManager::checkPowerUpIsDisplayed(float) {
    // The timer would repeat, but hidePowerUp clears it, so it fires once for each opening.
    hidePowerUp();
}

// Both showPowerUp and hidePowerUp begin here, so that one can cut the other short. An icon
// stopped in the middle of its jump may be left enlarged, hence the scale. The button's cycle
// stops too, and only hidePowerUp starts it again.
void GVGameManager::stopPanel() {
    unscheduleAll();
    powerUpSlider->stopActions();
    for (GVPowerUpSprite* icon : powerUps) {
        icon->stopActions();
        icon->setScale(1);
    }
}

void GVGameManager::showPowerUp() {
    stopPanel();
    powerUpPanelOpen = true;
    buttonIcon->setVisible(false);
    buttonBase->setPicture("GameScene/Hud/Powerup arrow.PNG");
    const Point open{powerUpButton->x() - powerUpButton->width() / 2.6 - powerUpSlider->width() / 2.3,
                     powerUpSlider->y()};
    // The icons start only when the slider has arrived, because iconPlace measures from where it
    // is at that moment.
    powerUpSlider->run(sequence(moveTo(0.01, open), delay(0.015), call([this] { moveIconOutside(0); })));
}

// Each icon starts the next one when its own entrance is over, and the index past the last ends
// the chain. Stopping an icon's actions therefore also holds back those after it.
void GVGameManager::moveIconOutside(std::size_t index) {
    if (index == powerUps.size()) return;
    powerUps[index]->run(sequence(moveTo(0.01, iconPlace(index), elasticOut(bar[index].entrancePeriod)),
                                  scaleTo(0.005, 1.2f), scaleTo(0.005, 1), delay(0.011),
                                  call([this, index] { moveIconOutside(index + 1); })));
}

void GVGameManager::hidePowerUp() {
    stopPanel();
    powerUpPanelOpen = false;
    powerUpSlider->run(moveTo(0.05, sliderParked()));
    for (GVPowerUpSprite* icon : powerUps) {
        // The target is fixed beyond the right edge, not taken from iconPlace, as the slider is
        // itself still moving.
        icon->run(moveTo(0.05, {screen().right() + icon->width(), powerUpSlider->y()}));
    }
    buttonBase->setPicture(closedDisc);
    buttonIcon->setPicture(bar[0].picture);
    buttonIcon->setVisible(true);
    schedule(&GVGameManager::displayPowerUpSimultaneously, cycleSeconds);
}

bool GVGameManager::mayUse(const GVPowerUpSprite& icon) const {
    constexpr int fullEnoughClock = 85;
    // With exactly 85 seconds left the clock may still be healed; with 86 it may not.
    if (healsClock(icon.powerUpType) && match().timeLeft > fullEnoughClock) return false;
    return wallet::count(powerUpStock(icon.powerUpType)) > 0;
}

bool GVGameManager::onTouchBegan(const Touch& touch) {
    if (powerUpInUse) return false;
    for (GVPowerUpSprite* icon : powerUps) {
        // An icon that may not be used is passed over as if it had not been hit, so the touch is
        // refused and nothing is locked.
        if (!icon->isHitBy(touch.location) || !mayUse(*icon)) continue;
        selectedPowerUp = icon;
        updateLock();
        return true;
    }
    return false;
}

// Where the finger is lifted does not matter, but the match may have been paused or ended under it.
void GVGameManager::onTouchEnded() {
    if (match().forbidsPowerUps() || director().isPaused()) return releasePowerUp();
    GVPowerUpSprite& icon = *selectedPowerUp;
    unschedule(&GVGameManager::checkPowerUpIsDisplayed);
    // Starting the five seconds again keeps the panel open after a use. A panel opened as a hint
    // gets its closing time here too.
    schedule(&GVGameManager::checkPowerUpIsDisplayed, autoHideSeconds);
    logEvent("Gameplay ", "PowerupUsed",
             std::ranges::find(bar, icon.powerUpType, &BarEntry::powerUp)->analyticsLabel);
    checkPowerUpCount(icon);
    logInfo("Power used");

    // The icon stays selected on this path, so powerUpInUse blocks other icons until
    // releasePowerUp is called.
    if (icon.powerUpType != PowerUp::heal) icon.powerupBlink();
    switch (icon.powerUpType) {
        case PowerUp::slowMo: return freezePowerUpAction();
        case PowerUp::heal: return healAction();
        case PowerUp::thunder: return startAutoBotAction();
        case PowerUp::magnet: return startMagnetAction();
    }
}

void GVGameManager::checkPowerUpCount(GVPowerUpSprite& icon) {
    const Key<int> stock = powerUpStock(icon.powerUpType);
    wallet::spend(stock, 1);
    // The label shows the count read back from the wallet, not one reckoned here.
    icon.changePowerUpCountLabel(wallet::count(stock));
}

// May be called with nothing selected; it then only brings the lock up to date.
void GVGameManager::releasePowerUp() {
    if (selectedPowerUp) std::exchange(selectedPowerUp, nullptr)->stoppowerupBlink();
    updateLock();
}

void GVGameManager::updateLock() {
    // The lock is a stored value, so a change in what the match forbids reaches onTouchBegan only
    // after this has run again.
    powerUpInUse = selectedPowerUp || match().forbidsPowerUps();
}

void GVGameManager::checkPowerUpUsedWhenGameOver() {
    if (powerUpPanelOpen) hidePowerUp();
    // hidePowerUp merely slides the icons away and does nothing for a closed panel, so they are
    // made invisible in either case.
    for (GVPowerUpSprite* icon : powerUps) icon->setVisible(false);
    stopMagnetAction();
}

}  // namespace gorvel
