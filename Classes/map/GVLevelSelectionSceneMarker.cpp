// What the map makes of a newly opened level: the marker's jump, and now and then the rate-us offer.
#include "Classes/app/ActivtyIndicator.h"
#include "Classes/app/Confirmation.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/GVUIButton.h"
#include "Classes/app/GameTables.h"
#include "Classes/app/Styles.h"
#include "Classes/app/Urls.h"
#include "Classes/app/Wallet.h"
#include "Classes/app/Widgets.h"
#include "Classes/map/GVLevelSelectionScene.h"
#include "Classes/map/MapRules.h"

namespace gorvel {

namespace {

constexpr int markerTrack = 1;
constexpr int levelsBetweenOffers = 5;

}  // namespace

void GVLevelSelectionScene::showUserMovementAnimation() {
    // Winning the last level leaves the top level one beyond it.
    const int top = clampLevel(saved().get(keys::topLevel));
    saved().set(keys::topLevel, top);
    const int previous = clampLevel(saved().get(keys::markerLevel));
    if (previous == top) {
        restMarkerOn(levelButtons[top]);
        markerMonkey->play(markerTrack, "Idle", true);
        return;
    }

    saved().set(keys::markerLevel, top);
    bringIntoView(*levelButtons[top]);
    GVUIButton* from = levelButtons[previous];
    placeMarker(from, from->at(0.1, 0.25), 10);
    markerMonkey->play(markerTrack, "animation", true);
    after(1.0, [this, from] { moveUserAnimation(from); });
}

void GVLevelSelectionScene::moveUserAnimation(GVUIButton* from) {
    from->removeChild(markerMonkey);
    from->removeChild(markerFrame);
    restMarkerOn(levelButtons[clampLevel(saved().get(keys::markerLevel))]);
    markerMonkey->play(markerTrack, "animation2", false);
    markerMonkey->queue(markerTrack, "Idle", true);
}

void GVLevelSelectionScene::restMarkerOn(GVUIButton* button) {
    if (button->level < levelCount - 1) button->removeStar();
    placeMarker(button, button->at(0.2, 0.1), 11);
}

void GVLevelSelectionScene::placeMarker(GVUIButton* button, Point photoAt, int photoZ) {
    markerFrame = button->addPhoto(saved().get(keys::socialPictureUrl), photoAt, photoZ);
    markerMonkey =
        button->add(SkeletonNode::create("Animation/BinMonkey/Monkey", 0.6f), button->at(0.5, 0.43));
}

// The map opens where the last match was started. The next level may lie beyond that view: round a
// bend of the road, or far away when the progress came from the game server.
void GVLevelSelectionScene::bringIntoView(const Node& button) {
    const float fromLeft = button.x() - scrollView->offset();
    if (fromLeft >= button.width() && fromLeft <= scrollView->width() - button.width()) return;
    scrollView->jumpToOffset(button.x() - scrollView->width() / 2);
    saved().set(keys::mapOffsetAtLevelStart,
                static_cast<float>(scrollView->offset() / scrollView->maxOffset() * fullMapOffset));
}

void GVLevelSelectionScene::addRateUsPopup() {
    const int level = clampLevel(saved().get(keys::gameRatingLevel));
    if (saved().get(keys::gameRated) || !isLevelOpen(level)) return;

    if (levelNumberInEnvironment(level) == levelsPerEnvironment) {
        wallet::add(powerUpStock(static_cast<PowerUp>(world().randomInt(1, 4))), 1);
    }
    // Moved on at once, so that an offer left unanswered is not made again.
    const int next = level + levelsBetweenOffers;
    saved().set(keys::gameRatingLevel, next);
    if (next >= levelCount - 1) saved().set(keys::gameRated, true);

    ActivtyIndicator::activityIndicatorOnScene("", this);
    setLevelAndLoginButtonsEnabled(false);
    Sprite* popup = addPopUpBase(this, 2000);
    addButton(
        popup, "MenuScene/RateUsPopup/Now_btn.PNG", "MenuScene/RateUsPopup/Now_btnOC.PNG",
        popup->at(0.7, 0.15), [this, popup] { rateTheGame(popup); }, 6);
    addButton(
        popup, "MenuScene/RateUsPopup/Later_btn.PNG", "MenuScene/RateUsPopup/Later_btnOC.PNG",
        popup->at(0.3, 0.15), [this, popup] { removeRateUsPopUP(popup); }, 6);
    popup->add(Label::create("RATE US", styles::message.withSize(40), {popup->size().scaled(0.8, 0.8)}),
               popup->at(0.5, 1 / 1.5), 6);
}

void GVLevelSelectionScene::removeRateUsPopUP(Node* popup) {
    setLevelAndLoginButtonsEnabled(true);
    closePopup(popup, this);
}

void GVLevelSelectionScene::rateTheGame(Node* popup) {
    removeRateUsPopUP(popup);
    playClick();
    openRatingPage();
}

}  // namespace gorvel
