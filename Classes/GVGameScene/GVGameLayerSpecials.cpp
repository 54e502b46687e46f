// Bubbles, monsters, bombs and brick walls.
#include "Classes/GVGameScene/MatchParts.h"
#include "Classes/app/GVGoogleAnalytics.h"
#include "Classes/app/GVJniCommunicator.h"
#include "Classes/app/Wallet.h"

namespace gorvel {

namespace {

constexpr int fuseSeconds = 3;
constexpr double wallSeconds = 8;
constexpr int pestsForAchievement = 500;

// Its picture only gives it its size; what is seen is its skeleton.
GVItemSprite* createSpecial(std::string_view picture) {
    auto* item = GVItemSprite::create(picture);
    item->setOpacity(0);
    item->tapsLeft = 2;
    return item;
}

}  // namespace

GVItemSprite* GVGameLayer::createBubble() {
    GVItemSprite* item = createSpecial("GameScene/ItemBox.PNG");
    item->isBubble = true;
    item->addBubbleAnimation();
    return item;
}

GVItemSprite* GVGameLayer::createMonster() {
    // Kinds count from 1 and the order does not follow the method names: kind 2 takes addMonster3
    // and kind 3 takes addMonster2.
    constexpr std::array animations{&GVItemSprite::addMonster, &GVItemSprite::addMonster3,
                                    &GVItemSprite::addMonster2};
    // The layer keeps the last kind, because the choice of the next one depends on it.
    monsterKind = nextMonsterKind(hub().gameMode, definition().levelIndex, monsterKind);
    GVItemSprite* item = createSpecial(monsterRules(monsterKind).picture);
    item->isMonster = true;
    item->monsterKind = monsterKind;
    item->jumpCountdown = framesBetweenHops;
    (item->*animations[monsterKind - 1])();
    return item;
}

// While a bomb falls, the bombs on the belts count every half second, and once it has landed, every
// second. The phase carries on from the fall, so a bomb alone ends with its ticking sound.
GVItemSprite* GVGameLayer::createBomb() {
    GVItemSprite* item = createSpecial("GameScene/PowerUps/bomb.png");
    item->isBomb = true;
    // The fuse is shortened before it is tested, so a bomb that starts at 3 goes off on its third
    // count.
    item->bombSeconds = fuseSeconds;
    item->addLabel(fuseSeconds);
    item->addBomb();
    sounds().bombCountDownSound();
    // The new bomb is not yet in items, so this asks about the others. With none left, the old
    // timer is dropped and the half seconds start afresh with this bomb.
    if (!hasLiveBomb()) unschedule(&GVGameLayer::bombCountDown);
    schedule(&GVGameLayer::bombCountDown, 0.5);
    return item;
}

// Unlike a killed monster or a defused bomb, the item stays in play: it sheds its bubble and
// becomes an ordinary item with the picture from imagePath. The opacity has to be raised because
// createSpecial made it invisible.
void GVGameLayer::popBubble(GVItemSprite* item) {
    sounds().bubblePopSound();
    addBubblePopEffect(item->position());
    item->isBubble = false;
    item->tapsLeft = 0;
    item->removeBubbleAnimation();
    item->setPicture(item->imagePath);
    item->setOpacity(255);
}

// The effect and the reward read the monster's place and kind, so the item is removed last.
void GVGameLayer::killMonster(GVItemSprite* item) {
    sounds().monsterKillSound();
    addMonsterClicked(*item);
    rewardPest(monsterRules(item->monsterKind).killPoints, keys::totalMonstersKilled, Achievement::monsters);
    removeItem(item);
}

void GVGameLayer::defuseBomb(GVItemSprite* item) {
    sounds().bombDiffuseSound();
    addSmokeWhenBombDiffused(item->position());
    rewardPest(bombPoints, keys::totalBombsDefused, Achievement::bombs);
    removeItem(item);
}

// These seconds may lift the clock above full.
void GVGameLayer::rewardPest(int points, const Key<int>& total, Achievement achievement) {
    addPoints(points);
    if (isMode(GameMode::timer)) timeLeft += pestSeconds;
    wallet::add(total, 1);
    // Pests are counted in each mode but reported only in a level. A total that passes 500 during
    // a run is therefore reported with the next such pest in a level, which a test for exactly 500
    // would miss.
    if (isMode(GameMode::level) && saved().get(total) >= pestsForAchievement)
        reportAchievementOnce(achievement);
}

// From the centre to the right, and from either side to the centre.
void GVGameLayer::jumpMonsterItems(GVItemSprite* item) {
    item->jumpCountdown = framesBetweenHops;
    shiftItem(item, item->beltIndex == centreBelt ? centreBelt + 1 : centreBelt, 0.1,
              sequence(rotateBy(0.1, 45), rotateBy(0.1, -45)));
}

bool GVGameLayer::hasLiveBomb() const {
    return std::ranges::any_of(items, &GVItemSprite::isLiveBomb);
}

void GVGameLayer::bombCountDown(float) {
    // The timer ends itself at the first tick that finds no live bomb, so defusing one need not
    // touch the schedule.
    if (!hasLiveBomb()) return unschedule(&GVGameLayer::bombCountDown);
    for (GVItemSprite* item : items) {
        if (!item->isLiveBomb()) continue;
        item->changeLabel(--item->bombSeconds);
        // The first bomb to reach 0 ends the match, so the loop is left at once and the remaining
        // bombs are not counted in this tick.
        if (item->bombSeconds == 0) return explode(item);
    }
}

// The damaged belt stays where the bomb was.
void GVGameLayer::explode(GVItemSprite* bomb) {
    sounds().bombExplodeSound();
    bomb->blastBomb();
    // A bomb's picture is kept invisible while its skeleton is shown. It has to become opaque for
    // the damaged belt to be seen.
    bomb->setOpacity(255);
    bomb->setPosition(bomb->position() - Point(10, 0));
    bomb->setPicture("GameScene/Conveyor Belt Damage.PNG");

    lostByBomb = true;
    interruptPlay();
    lowerBinFronts();
    makeItemDisable();
    // The choice is made when the two seconds are over. A player who has already been offered a
    // revive is not offered another.
    after(2, [this] { reviveOffered ? skipReviveLayer() : reviveLayer(); });
    logEvent("Gameplay", "Losing scenarios", "Bomb");
}

// The higher a wall stands, the wider it is.
void GVGameLayer::addBricks() {
    sounds().brickSound();
    // Only one wall stands at a time, as bricksSprite can hold just one.
    removeBricks();
    const bool onRight = generateRandomNumbers(1, 0) == 0;
    // Serves both as the height in tenths of the screen and as the index of the width: 4 gives
    // 0.5, 5 gives 0.7 and 6 gives the full width.
    const int tenths = generateRandomNumbers(6, 4);
    constexpr std::array widths{0.5f, 0.7f, 1.f};

    bricksSprite = GVPowerUpSprite::create("GameScene/PowerUps/Bricks.png");
    // Names the right-hand belt of the pair that the wall parts. swipeItems compares it with the
    // higher index of a swipe, so both must follow the same rule.
    bricksSprite->bricksSide = onRight ? centreBelt + 1 : centreBelt;
    bricksSprite->setScale(widths[tenths - 4], 1);
    const GVConveyorSprite& centre = *belts[centreBelt];
    // Distance from the middle of the centre belt to the middle of the wall. With a belt 240 wide
    // and a wall 60 wide it is 100 + 30 = 130 on the right and about 114 + 30 = 144 on the left.
    const double aside = centre.width() / (onRight ? 2.4 : 2.1) + bricksSprite->width() / 2;
    scene().add(bricksSprite, {centre.x() + (onRight ? aside : -aside), screen().top() * tenths / 10},
                depth::wall);
    // The delay runs on the wall's own sprite, not on the layer, so it belongs to that wall alone.
    bricksSprite->after(wallSeconds, [this] { removeBricks(); });
}

void GVGameLayer::removeBricks() {
    // The pointer is emptied in the same step, because swipeItems takes any wall it finds there as
    // still standing.
    scene().removeChild(std::exchange(bricksSprite, nullptr));
}

void GVGameLayer::blastItems() {
    // The finger has to let go first, or selectedItem would go on pointing at an item that is
    // being blasted.
    endGrab();
    for (GVItemSprite* item : items) {
        if (item->isBubble) addBubblePopEffect(item->position());
        item->blastParticleeffect();
    }
}

void GVGameLayer::addEffect(std::string_view file, Point position, int z) {
    scene().add(ParticleEffect::create(file), position, z);
}

void GVGameLayer::addBubblePopEffect(Point position) {
    addEffect("starScoreMeter/bubblepop.plist", position, depth::sparkle);
}

void GVGameLayer::addEffectWhenItemsCobine(Point position) {
    addEffect("Untitled 1.plist", position, depth::sparkle);
}

void GVGameLayer::addSmokeWhenBombDiffused(Point position) {
    addEffect("starScoreMeter/bombDiffuse.plist", position, depth::smoke);
}

// The kind is part of the file name, so a new kind needs an effect file of its own: kind 2 asks
// for monster2.plist.
void GVGameLayer::addMonsterClicked(const GVItemSprite& monster) {
    addEffect(fmt::format("starScoreMeter/monster{}.plist", monster.monsterKind), monster.position(),
              depth::smoke);
}

void GVGameLayer::addHealEffect(Point position) {
    addEffect("starScoreMeter/healEffect.plist", position, depth::healing);
}

}  // namespace gorvel
