/*
 * Builds and alters what an item shows: its labels, name popup, stacked pictures and skeletons,
 * which are all children of the sprite. An add method makes the child and keeps the pointer that
 * the matching change, wiggle or blast method then writes through, so the add must come first;
 * only the coconut counters and the name label are tested for null. The name popup is driven by
 * timers on the item itself, and tapState goes back to ready when they run out.
 */
#include "Classes/GVGameScene/GVItemSprite/GVItemSprite.h"

#include "Classes/app/Styles.h"
#include "Classes/app/Wallet.h"

namespace gorvel {

namespace {

constexpr TextStyle nameStyle{.font = fonts::arial, .size = 22, .color = colors::black, .bold = true};
constexpr TextStyle lifeStyle{.font = fonts::arial, .size = 30, .color = {255, 162, 48}};
constexpr std::string_view menuSkeleton = "Animation/MainScreenAnimation/skeleton";

GVItemSprite* createDisc(std::string_view coconut) {
    auto* disc = GVItemSprite::create("MenuScene/Store/Coconut counter.PNG");
    disc->add(Sprite::create(coconut), disc->centre());
    return disc;
}

}  // namespace

GVItemSprite* GVItemSprite::createGoldCounter() {
    GVItemSprite* counter = createDisc("MenuScene/Store/Gold coconut.PNG");
    counter->setGoldCoconutLabel(wallet::count(keys::goldCoconuts));
    return counter;
}

GVItemSprite* GVItemSprite::createDiamondCounter() {
    GVItemSprite* counter = createDisc("MenuScene/Store/Diamond coconut.PNG");
    counter->setDiamondCoconutLabel(wallet::count(keys::diamondCoconuts));
    return counter;
}

// An open name popup and the copies stacked on the item change with it, so that everything on show
// agrees with the new category.
void GVItemSprite::becomeEntry(const ItemEntry& entry) {
    category = entry.category;
    displayName = entry.displayName;
    imagePath = entry.image;
    if (!isSpecial()) setPicture(imagePath);
    if (nameLabel) nameLabel->setText(displayName);
    for (Sprite* copy : stackedItems) copy->setPicture(imagePath);
}

// Needs addLabelMultiplier to have been called. An item of 2 that takes one of 3 shows "5X", yet
// gains a single picture. The other item is left untouched, for the caller to remove.
void GVItemSprite::stack(const GVItemSprite& other) {
    multiplier += other.multiplier;
    changeMultiplierLabel(multiplier);
    stackedItems.push_back(add(Sprite::create(other.imagePath), at(1 / 3.0, 1 / 3.0)));
}

// Opens a window of one second for the second tap; after it the item is ready again.
void GVItemSprite::addItemCounter() {
    tapState = ItemTapState::firstTap;
    schedule(&GVItemSprite::removeItemCounter, 1.0);
}

void GVItemSprite::removeItemCounter(float) {
    removeItemName();
}

void GVItemSprite::displayItemName(std::string_view name) {
    removeChild(namePopup);
    namePopup = add(Sprite::create("GameScene/GameNamePopup.png"), at(0.5, 0.98), 4);
    const TextBox box{.size = namePopup->size().scaled(0.88, 0.55), .shrinkToFit = true};
    nameLabel = namePopup->add(Label::create(name, nameStyle, box), namePopup->centre(), 4);
    // The timer of the first tap would otherwise close the popup within a second. From here the
    // popup has its own four seconds.
    unschedule(&GVItemSprite::removeItemCounter);
    schedule(&GVItemSprite::removeItemCounterName, 4.0);
}

void GVItemSprite::removeItemCounterName(float) {
    removeItemName();
}

void GVItemSprite::removeItemName() {
    unscheduleItemsCallBacks();
    tapState = ItemTapState::ready;
}

void GVItemSprite::unscheduleItemsCallBacks() {
    // Stops every timer on this item, not just the two for the name. tapState is left alone;
    // removeItemName is the one that resets it.
    unscheduleAll();
    removeChild(std::exchange(namePopup, nullptr));
    // The label went with its popup. becomeEntry tests this pointer to learn whether a name is on
    // show.
    nameLabel = nullptr;
}

void GVItemSprite::addLabel(int seconds) {
    bombLabel = add(Label::create(std::to_string(seconds), styles::amount.withSize(28)), at(0.4, 0.9), 20);
}

void GVItemSprite::changeLabel(int seconds) {
    bombLabel->setText(std::to_string(seconds));
}

// Transparent until the first changeMultiplierLabel, so a single item shows no number.
void GVItemSprite::addLabelMultiplier() {
    multiplierLabel = add(Label::create("0X", styles::amount.withSize(30)), at(1, 1), 1);
    multiplierLabel->setOpacity(0);
}

void GVItemSprite::changeMultiplierLabel(int count) {
    multiplierLabel->setOpacity(255);
    multiplierLabel->setText(fmt::format("{}X", count));
}

void GVItemSprite::addLifeLabel(int lives) {
    lifeLabel = add(Label::create(std::to_string(lives), lifeStyle), at(1, 0.5));
}

void GVItemSprite::changeLifeLabel(int lives) {
    lifeLabel->setOpacity(255);
    lifeLabel->setText(std::to_string(lives));
}

void GVItemSprite::addLifeTimeRemaingLabel() {
    lifeTimeLabel = add(Label::create(" ", lifeStyle), at(1, 0.1));
}

void GVItemSprite::changeLifeTimeRemaingLabel(std::string_view text) {
    lifeTimeLabel->setOpacity(255);
    lifeTimeLabel->setText(text);
}

SkeletonNode* GVItemSprite::addSkeleton(std::string_view path, std::string_view animation, Point position,
                                        int z) {
    SkeletonNode* skeleton = add(SkeletonNode::create(path, 0.6), position, z);
    skeleton->play(1, animation, true);
    return skeleton;
}

void GVItemSprite::addMonster() {
    addSkeleton("monsterAnimation/s", "animation", at(0.5, 0.05));
}

void GVItemSprite::addMonster2() {
    addSkeleton("Animation/Monster2/skeleton", "animation", at(0.5, 1 / 2.4))->setScale(0.8);
}

void GVItemSprite::addMonster3() {
    addSkeleton("Animation/monster3/skeleton", "animation", at(0.5, 1 / 2.4))->setScale(0.8);
}

void GVItemSprite::addBomb() {
    bombSkeleton = addSkeleton("Animation/bombAnimation/s", "Fire", centre());
}

void GVItemSprite::blastBomb() {
    removeChild(std::exchange(bombSkeleton, nullptr));
    // Blanked rather than removed, so that bombLabel still points to a live label.
    bombLabel->setText(" ");
    add(SkeletonNode::create("Animation/Blast/Blast", 0.6), centre() - Point(347, 0), 4)
        ->play(1, "animation", false);
}

void GVItemSprite::addBubbleAnimation() {
    bubbleSkeleton = addSkeleton("Animation/Bubble/Bubble", "Idle@Anim2", centre(), 4);
}

// The touch animation plays once, and the looping idle is queued behind it on the same track;
// otherwise the bubble would stay still after a touch.
void GVItemSprite::wiggleBubble() {
    bubbleSkeleton->play(1, "Touch@Anim", false);
    bubbleSkeleton->queue(1, "Idle@Anim3", true, 1.5);
}

void GVItemSprite::removeBubbleAnimation() {
    removeChild(std::exchange(bubbleSkeleton, nullptr));
}

void GVItemSprite::blastParticleeffect() {
    isBlasted = true;
    setOpacity(0);
    // The children must be hidden before the sparks are added, or the sparks, a child as well,
    // would vanish with them.
    for (Node* child : children()) child->setVisible(false);
    addSkeleton("Animation/Object Blast(thunder)/Effect", "animation", at(0.5, 1 / 2.4))->setScale(0.3);
}

void GVItemSprite::itemshake() {
    isShaking = true;
    // Each round turns 25 degrees and back again, so the angle does not drift however long it
    // runs.
    shakeAction = run(repeatForever(sequence(rotateBy(0.01, 25), rotateBy(0.01, -25))));
}

void GVItemSprite::stopShake() {
    isShaking = false;
    stop(shakeAction);
    // The shake can be cut off in mid-swing, so the item is set upright. That also drops any tilt
    // from initialRoatateItem.
    run(rotateTo(0.01, 0));
}

// Tilts the item by up to 65 degrees, to either side with equal chance.
void GVItemSprite::initialRoatateItem() {
    const auto degrees = static_cast<float>(world().randomInt(0, 65));
    run(rotateBy(0.01, world().randomInt(0, 1) == 0 ? degrees : -degrees));
}

Label* GVItemSprite::addCounter(int count, double heightFraction) {
    Sprite* box = add(Sprite::create("MenuScene/Store/coconut_count_box.png"), at(0.5, heightFraction));
    const TextBox room{.size = box->size().scaled(0.9, 1), .shrinkToFit = true};
    return box->add(Label::create(std::to_string(count), styles::counter, room), box->centre());
}

void GVItemSprite::setGoldCoconutLabel(int count) {
    goldCoconutLabel = addCounter(count, 0.07);
}

void GVItemSprite::setDiamondCoconutLabel(int count) {
    diamondCoconutLabel = addCounter(count, 0.1);
}

void GVItemSprite::changeGoldCoconutLabel(int count) {
    // Only sprites given a counter have this label; on others the call does nothing.
    if (goldCoconutLabel) goldCoconutLabel->setText(std::to_string(count));
}

void GVItemSprite::changeDiamondCoconutLabel(int count) {
    if (diamondCoconutLabel) diamondCoconutLabel->setText(std::to_string(count));
}

void GVItemSprite::addMenuTreeAnimation() {
    addSkeleton(menuSkeleton, "Tree", at(1 / 3.0, 1 / 1.4));
}

void GVItemSprite::addMenuMonkeyAnimation() {
    addSkeleton(menuSkeleton, "Monkey", at(1 / 2.8, 0.5));
}

void GVItemSprite::addSplashScreenTreeAnimation() {
    addSkeleton("Animation/Splashscreen/Splash_screen", "animation", at(1 / 1.1, 1 / 15.4))->setScale(0.8);
}

}  // namespace gorvel
