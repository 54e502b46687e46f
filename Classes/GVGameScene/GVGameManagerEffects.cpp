// The four effects, and the props that they bring in from the sides of the screen.
#include "Classes/GVGameScene/MatchParts.h"
#include "Classes/matchui/GVGameUI.h"

namespace gorvel {

namespace {

// These two replace the match's belt speed and item interval outright; they are not factors
// applied to them.
constexpr float slowSpeed = 1;
constexpr float slowItemInterval = 2.2f;
constexpr float magnetReach = 100;

SkeletonNode* addSkeleton(Node& parent, std::string_view path, Point position, int z, bool loop) {
    SkeletonNode* skeleton = parent.add(SkeletonNode::create(path, 0.6f), position, z);
    skeleton->play(1, "animation", loop);
    return skeleton;
}

}  // namespace

// The rod's x lies 1/1.1 of its width outside its edge. A rod 110 wide is parked at edge - 100 on
// the left and at edge + 100 on the right.
Point GVGameManager::Props::rodParked() const {
    return {edge - inwards * rod->width() / 1.1, screen().at(0, 0.456).y};
}

// A point in the rod's own space, 0.8 across on the left and 0.2 on the right, so on the half
// nearer the middle of the screen. The snail is the rod's child and rides in and out with it.
Point GVGameManager::Props::onRod(double heightFraction) const {
    return rod->at(0.5 + 0.3 * inwards, heightFraction);
}

void GVGameManager::addMagnets() {
    sides[0] = {1, screen().x, Sprite::create("GameScene/PowerUps/leftMagnet.png"), nullptr,
                Sprite::create("GameScene/PowerUps/Left Rod.PNG")};
    sides[1] = {-1, screen().right(), Sprite::create("GameScene/PowerUps/rightMagnet.png"), nullptr,
                Sprite::create("GameScene/PowerUps/Right Rod.png")};
    for (Props& side : sides) {
        // The anchor is the magnet's inner side, x 1 on the left and 0 on the right. Placed on the
        // screen's edge, the magnet is therefore just out of sight.
        side.magnet->setAnchor({0.5 + 0.5 * side.inwards, 0.5});
        scene().add(side.magnet, {side.edge, screen().centre().y}, depth::powerUpProp);
        scene().add(side.rod, side.rodParked(), depth::powerUpProp);

        side.snailHolder = side.rod->add(Sprite::create("GameScene/Hud/Slow mo.PNG"), side.onRod(0.05));
        // Hides only the holder's own picture; the snail skeleton added to it below still shows.
        side.snailHolder->setOpacity(0);
        side.snailHolder->setScale(side.inwards, 1);
        addSkeleton(*side.snailHolder, "Animation/SlowMoAnimation/Snail", side.snailHolder->centre(), 1,
                    true);
    }
}

void GVGameManager::freezePowerUpAction() {
    sounds().slowmoSoundOn();
    freezeActive = true;
    // The match's own values are kept for restorePace. A second call before that would save the
    // slow ones in their place.
    savedSpeed = std::exchange(match().beltSpeed(), slowSpeed);
    savedDropTime = std::exchange(match().itemInterval(), slowItemInterval);
    for (const Props& side : sides) {
        // The slide out ends 0.55 seconds after the release begins, but the next power-up may
        // start after 0.51, so a rod can still be moving here.
        side.rod->stopActions();
        side.rod->run(moveTo(0.8, {side.edge + side.inwards * side.rod->width() / 2, side.rod->y()}));
    }
    // The snail sets off once the rod has arrived and climbs for 9 seconds, so it is at the top at
    // 9.81, just before the release at 10.
    after(0.81, [this] { moveSnail(); });
    after(10, [this] { releasefreezeAction(); });
}

void GVGameManager::moveSnail() {
    for (const Props& side : sides) side.snailHolder->run(moveTo(9, side.onRod(0.95)));
}

void GVGameManager::releasefreezeAction() {
    sounds().slowmoSoundOff();
    for (const Props& side : sides) {
        side.snailHolder->setPosition(side.onRod(0.1));
        side.rod->run(sequence(delay(0.05), moveTo(0.5, side.rodParked())));
    }
    after(0.51, [this] { displayFreezemodeOff(); });
}

void GVGameManager::displayFreezemodeOff() {
    restorePace();
    releasePowerUp();
}

void GVGameManager::restorePace() {
    // Only the first call after a slow motion may write. The saved values start at 0, and later
    // they can be older than the match's present pace.
    if (!std::exchange(freezeActive, false)) return;
    match().beltSpeed() = savedSpeed;
    match().itemInterval() = savedDropTime;
}

void GVGameManager::healAction() {
    constexpr int amount = 10;
    sounds().healSound();
    // In the timer mode the 10 are seconds on the clock; otherwise they go to the bins.
    if (hub().gameMode == GameMode::timer) {
        const Node& pause = *scene().gameUI->pauseButton;
        match().addHealEffect(pause.position() - pause.at(1, 0));
        match().addSeconds(amount);
    } else {
        match().healBins(amount);
    }
    after(0.4, [this] { releasePowerUp(); });
}

void GVGameManager::startAutoBotAction() {
    sounds().thunderSound();
    for (const Node* belt : match().belts) {
        addSkeleton(scene(), "Animation/ThunderEffect/skeleton", {belt->x(), screen().top()},
                    depth::lightning, false)
            ->setScale(0.8f);
    }
    match().blastItems();
    after(0.6, [this] { stopAutoBotpowerAction(); });
}

void GVGameManager::stopAutoBotpowerAction() {
    match().clearBelts();
    releasePowerUp();
}

// While it runs, the skeleton stands in for the magnet's picture.
void GVGameManager::startMagnetAction() {
    sounds().magnetSound();
    magnetActive = true;
    for (Props& side : sides) {
        Sprite& magnet = *side.magnet;
        const Point foot = magnet.at(side.inwards > 0 ? 1 / 7.0 : 1 / 1.1, 1 / 35.0);
        side.magnetWave = addSkeleton(magnet, "Animation/Magnetwave/Magnet_Wave", foot, 10, true);
        // The wave is mirrored on the left, where the scale is -1, and drawn as it is on the
        // right.
        side.magnetWave->setScale(-side.inwards, 1);
        magnet.setOpacity(0);
        magnet.stopActions();
        magnet.run(moveTo(0.5, {side.edge + side.inwards * magnetReach, magnet.y()}));
    }
    after(6.5, [this] { stopMagnetAction(); });
}

void GVGameManager::stopMagnetAction() {
    // Both the timer and the end of a match can stop the magnet. The first to come does the work;
    // the other must not release a power-up again.
    if (!std::exchange(magnetActive, false)) return;
    for (Props& side : sides) {
        side.magnet->removeChild(std::exchange(side.magnetWave, nullptr));
        side.magnet->setOpacity(255);
        side.magnet->stopActions();
        side.magnet->run(moveTo(0.4, {side.edge, side.magnet->y()}));
    }
    releasePowerUp();
}

}  // namespace gorvel
