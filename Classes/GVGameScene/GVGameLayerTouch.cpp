// The player's hand: a touch grabs one item, and swipes it sideways, slides it down or taps it.
#include <cmath>

#include "Classes/GVGameScene/LessonStage.h"
#include "Classes/GVGameScene/MatchParts.h"

namespace gorvel {

namespace {

constexpr float sidewaysSwipeDistance = 50;
constexpr float downSwipeDistance = 60;
// Two pixels every 0.002 seconds ask for a fall of 1000 pixels a second.
constexpr float slidePixels = 2;
constexpr double slideInterval = 0.002;

// A finger need not be exact, least of all when it is lifted from an item that has ridden on.
Rect reachOf(const GVItemSprite& item, float above) {
    const Rect box = item.boundingBox();
    // The reach goes 50 beyond the left and lower edges, 70 beyond the right one and "above"
    // beyond the top. An item of 100 by 100 at (200, 300) with 30 above is reached from 150 to 370
    // across and from 250 to 430 upwards.
    return {box.x - 50, box.y - 50, box.width + 120, box.height + 50 + above};
}

}  // namespace

bool GVGameLayer::onTouchBegan(const Touch& touch) {
    // Any touch shows that the player is there, so the countdown starts again even if nothing is
    // grabbed.
    idleCountdown = idleChecks;
    GVItemSprite* item = itemToGrab(touch.location);
    // Refusing while an item slides keeps slidingItem to one at a time. An item that is still held
    // or is shrinking cannot be grabbed either.
    if (!item || item->isHeld || item->isShrinking || slidingItem) return false;
    selectedItem = item;
    item->isHeld = true;
    return true;
}

// A lesson's item is the only one that can be had, so no neighbour can shield it.
GVItemSprite* GVGameLayer::itemToGrab(Point location) const {
    for (GVItemSprite* item : items) {
        if (item->isBlasted || (lessonItem && item != lessonItem)) continue;
        // Where two reaches overlap, the item that comes first in the list wins, not the nearer
        // one.
        if (reachOf(*item, 30).contains(location)) return item;
    }
    return nullptr;
}

void GVGameLayer::onTouchMoved(const Touch& touch) {
    // Bubbles, monsters and the like answer only to taps. The swipeDone flag stops the rest of the
    // same stroke from swiping the item a second time.
    if (!selectedItem || selectedItem->isSpecial() || selectedItem->isBlasted || selectedItem->swipeDone)
        return;
    const Point travel = touch.location - touch.start;
    // Sideways is tested first, so a slanting stroke of 60 across and 70 down counts as a swipe,
    // not a slide, unless the lesson forbids it.
    if (std::abs(travel.x) >= sidewaysSwipeDistance && lesson != Lesson::downSwipe) {
        swipeItems(travel.x > 0 ? 1 : -1);
    } else if (-travel.y >= downSwipeDistance && lesson != Lesson::sidewaysSwipe) {
        if (checkItemCanBeMovedDown()) {
            startSlide();
        } else {
            // The item is no longer held but stays selected, so a further movement of the same
            // finger can try again once the way is free.
            selectedItem->isHeld = false;
        }
    }
}

void GVGameLayer::onTouchEnded(const Touch& touch) {
    GVItemSprite* item = selectedItem;
    // Has to be worked out before endGrab, which clears swipeDone; a finished swipe would
    // otherwise count as a tap as well. After a slide has begun there is no selected item, so no
    // tap follows.
    const bool tapped =
        item && !item->swipeDone && !item->isBlasted && reachOf(*item, 50).contains(touch.location);
    endGrab();
    if (tapped) tapItem(item);
}

// Does nothing when no item is selected, so it may be called again after startSlide has let go.
void GVGameLayer::endGrab() {
    if (GVItemSprite* item = std::exchange(selectedItem, nullptr)) item->isHeld = item->swipeDone = false;
}

void GVGameLayer::swipeItems(int direction) {
    GVItemSprite* item = selectedItem;
    const int target = item->beltIndex + direction;
    if (target < 0 || target >= beltCount) return;
    // The higher of the two indexes is the same in both directions: a move from 1 to 2 and one
    // from 2 to 1 both cross the wall whose side is 2.
    const bool crossesWall = bricksSprite && std::max(item->beltIndex, target) == bricksSprite->bricksSide;
    if (item->isBlockedByBricks && crossesWall) return;
    if (lesson == Lesson::sidewaysSwipe) {
        if (direction != tutorialDirection) return;
        // No swipe has the direction 0, so after the right one has been made further swipes are
        // refused in this step of the lesson.
        tutorialDirection = 0;
        lessonStage->hideHand();
    }

    sounds().swipeRightLeftSound();
    item->swipeDone = true;
    // swapItem is called after 0.05 seconds, about halfway through the shift of 0.1.
    shiftItem(item, target, 0.1, sequence(delay(0.05), call([this, item] { swapItem(item); })));
}

void GVGameLayer::swapItem(GVItemSprite* item) {
    // The two turns cancel out, and the last one sets the item upright even if it was tilted
    // before.
    item->run(sequence(rotateBy(0.1, 45), rotateBy(0.1, -45), rotateTo(0.01, 0)));
    item->isHeld = false;
    if (lesson == Lesson::sidewaysSwipe) teachDownSwipe();
}

// The way must be free, or lead to an item that this one can be stacked on.
bool GVGameLayer::checkItemCanBeMovedDown() const {
    const GVItemSprite* nearest = nullptr;
    for (const GVItemSprite* item : items) {
        // Of the items lower on the same belt, the highest decides: for one at 400 with others at
        // 300 and 100, only the one at 300 is asked.
        const bool below = item->beltIndex == selectedItem->beltIndex && item->y() < selectedItem->y();
        if (below && !item->isBlasted && (!nearest || item->y() > nearest->y())) nearest = item;
    }
    return !nearest || nearest->canCarry(*selectedItem);
}

void GVGameLayer::startSlide() {
    slidingItem = selectedItem;
    endGrab();
    sounds().swipeDownSound();
    if (lesson == Lesson::downSwipe) {
        lesson = Lesson::firstSlide;
        lessonItem = nullptr;
        lessonStage->clear();
    }

    // Once out of the list, the item cannot be grabbed again, nor be taken by moveDuplicateImage
    // for its own partner. stackOnto puts it back.
    std::erase(items, slidingItem);
    // Stopping the actions may leave the item tilted or between two belts, and callbacks that were
    // still to come will not run. So the flags, the rotation and the place over its belt are set
    // by hand.
    slidingItem->stopActions();
    slidingItem->isShaking = slidingItem->isShifting = false;
    slidingItem->setRotation(0);
    slidingItem->setPosition({belts[slidingItem->beltIndex]->x(), slidingItem->y()});
    schedule(&GVGameLayer::moveDuplicateImage, slideInterval);
}

void GVGameLayer::moveDuplicateImage(float) {
    slidingItem->setPosition(slidingItem->position() - Point(0, slidePixels));
    // Bins are tested before items, and either hit ends the step at once, since the slide is then
    // over and items may have changed under the loop.
    if (GVBinSprite* bin = binReachedBy(*slidingItem)) return dropIntoBin(bin, slidingItem);

    const Rect box = slidingItem->boundingBox();
    for (GVItemSprite* item : items) {
        if (item->canCarry(*slidingItem) && item->boundingBox().intersects(box)) return stackOnto(item);
    }
}

GVItemSprite* GVGameLayer::endSlide() {
    // moveDuplicateImage uses slidingItem without testing it, so the timer has to stop before the
    // pointer is emptied.
    unschedule(&GVGameLayer::moveDuplicateImage);
    return std::exchange(slidingItem, nullptr);
}

// The falling item survives and takes the partner's height on the belt. The partner is removed
// only after stack has read it.
void GVGameLayer::stackOnto(GVItemSprite* partner) {
    GVItemSprite* item = endSlide();
    sounds().clubbingSound();
    addEffectWhenItemsCobine(partner->position());
    item->setPosition({item->x(), partner->y()});
    item->stack(*partner);
    removeItem(partner);
    items.push_back(item);
}

void GVGameLayer::tapItem(GVItemSprite* item) {
    if (!item->isSpecial()) {
        // An ordinary item shows its counter on the first tap and its name on the next; in any
        // other state the tap does nothing.
        if (item->tapState == ItemTapState::ready) return item->addItemCounter();
        if (item->tapState == ItemTapState::firstTap) item->displayItemName(item->displayName);
        return;
    }
    if (--item->tapsLeft > 0) {
        if (item->isBubble) item->wiggleBubble();
        return;
    }

    // Comes before the branches, because a bomb or a monster returns from them and is removed
    // there.
    if (item == lessonItem) markLessonSeen(*item);
    if (item->isBomb) return defuseBomb(item);
    if (item->isMonster) return killMonster(item);
    popBubble(item);
    if (item == lessonItem) removeTutorialScreen();
}

}  // namespace gorvel
