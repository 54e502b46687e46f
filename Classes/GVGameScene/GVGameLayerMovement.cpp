// Items ride down their belts, change belts, and drop into the bins.
#include <cmath>

#include "Classes/GVGameScene/MatchParts.h"

namespace gorvel {

namespace {
constexpr float shrinkPerFrame = 0.009f;
constexpr float smallestScale = 0.05f;
}  // namespace

void GVGameLayer::updateItemMovement(float speed) {
    for (GVItemSprite* item : items) {
        item->setPosition(item->position() - Point(0, speed));
        if (item->isBlasted) continue;
        if (item->isMonster && --item->jumpCountdown == 0) jumpMonsterItems(item);
        item->isBlockedByBricks = isBesideWall(*item);
        if (powerUpLayer().magnetActive) applyMagnet(item);
    }
}

bool GVGameLayer::isBesideWall(const GVItemSprite& item) const {
    if (!bricksSprite) return false;
    const int side = bricksSprite->bricksSide;
    return (item.beltIndex == side || item.beltIndex == side - 1) &&
           std::abs(item.y() - bricksSprite->y()) <= bricksSprite->height() / 2 + 20;
}

void GVGameLayer::applyMagnet(GVItemSprite* item) {
    if (item->y() >= screen().at(0, 0.6).y || item->y() <= binRim()) return;
    if (item->isBubble) popBubble(item);

    const int place = placeOfBin(item->category);
    const bool busy = item->isMagnetised || item->isHeld || item->isBlockedByBricks || item->isShifting;
    if (place < 0 || busy || item->isSpecial()) return;
    item->isMagnetised = item->isHeld = true;
    shiftItem(item, place, 0.5, sequence(delay(0.6), call([item] { item->isHeld = false; })));
}

// A shift takes over from the one before, so an item always ends up on the middle of a belt.
void GVGameLayer::shiftItem(GVItemSprite* item, int belt, double seconds, Action afterwards) {
    item->stop(item->shiftAction);
    item->beltIndex = belt;
    item->isShifting = true;
    item->shiftAction =
        item->run(sequence(moveBy(seconds, {belts[belt]->x() - item->x(), 0}),
                           call([item] { item->isShifting = false; }), std::move(afterwards)));
}

float GVGameLayer::binRim() const {
    return bins[0]->y() + bins[0]->height() / 2;
}

// At most one item arrives in a frame.
void GVGameLayer::checkCollisionOfItemWithBin() {
    for (GVItemSprite* item : items) {
        if (!item->isShrinking && item->y() <= binRim()) {
            item->isShrinking = true;
            item->baseScale -= shrinkPerFrame;
        }
        if (item->isShrinking) {
            item->baseScale = std::max(item->baseScale - shrinkPerFrame, smallestScale);
            item->setScale(item->baseScale);
        }
        warnOfWrongBin(item);
    }
    for (GVItemSprite* item : items) {
        if (item->isShifting || item->isBlasted) continue;
        if (GVBinSprite* bin = binReachedBy(*item)) return dropIntoBin(bin, item);
    }
}

void GVGameLayer::warnOfWrongBin(GVItemSprite* item) {
    if (item->isShifting || item->y() > bins[0]->y() + bins[0]->height() / 1.05 + 30) return;
    const bool wrong = bins[item->beltIndex]->binType != item->category;
    if (wrong && !item->isShaking && !item->isSpecial()) {
        item->itemshake();
        item->removeItemName();
        item->tapState = ItemTapState::overWrongBin;
    } else if (!wrong && item->isShaking) {
        item->stopShake();
        item->tapState = ItemTapState::ready;
    }
}

bool GVGameLayer::checkItemIsPresentInConveyor(const GVItemSprite& item) const {
    return item.boundingBox().intersects(belts[item.beltIndex]->boundingBox());
}

// Going by the belt, and not by touching a bin, leaves an item no way to miss them all.
GVBinSprite* GVGameLayer::binReachedBy(const GVItemSprite& item) const {
    const bool pastTheEnd = item.y() < belts[item.beltIndex]->y() && !checkItemIsPresentInConveyor(item);
    return pastTheEnd ? bins[item.beltIndex] : nullptr;
}

int GVGameLayer::placeOfBin(WasteType type) const {
    for (int place = 0; place < beltCount; ++place) {
        if (bins[place]->binType == type) return place;
    }
    return -1;
}

}  // namespace gorvel
