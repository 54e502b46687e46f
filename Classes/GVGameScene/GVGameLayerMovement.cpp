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
    // A finger that stays on an item after a refused slide may still move it.
    const bool busy = item->isMagnetised || item->isHeld || item == selectedItem || item->isBlockedByBricks ||
                      item->isShifting;
    if (place < 0 || busy || item->isSpecial()) return;
    item->isMagnetised = item->isHeld = true;
    // It takes the place of a swipe's last steps, and a swipe or slide that comes after takes over from
    // it, so that no two moves ever add up.
    item->stop(item->shiftAction);
    item->shiftAction = item->run(sequence(moveBy(0.5, {belts[place]->x() - item->x(), 0}), delay(0.6),
                                           call([this, item] { changeItemPosition(item); })));
}

// The pull is not a swipe: the item may drop into a bin on its way across, and it changes belts only
// once it has been let go.
void GVGameLayer::changeItemPosition(GVItemSprite* item) {
    item->isHeld = false;
    item->beltIndex = beltUnder(*item);
    logInfo("belt {}", item->beltIndex);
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

// An item on its way across is over no bin.
void GVGameLayer::warnOfWrongBin(GVItemSprite* item) {
    if (item->isShifting || item->y() > bins[0]->y() + bins[0]->height() / 1.05 + 30) return;
    const int belt = beltUnder(*item);
    if (std::abs(item->x() - belts[belt]->x()) > 1) return;
    const bool wrong = bins[belt]->binType != item->category;
    if (wrong && !item->isShaking && !item->isSpecial()) {
        item->itemshake();
        item->removeItemName();
        item->tapState = ItemTapState::overWrongBin;
    } else if (!wrong && item->isShaking) {
        item->stopShake();
        item->tapState = ItemTapState::ready;
    }
}

// The belt whose middle is nearest, which is the item's own unless the magnet is pulling it across.
int GVGameLayer::beltUnder(const GVItemSprite& item) const {
    const auto distance = [&item](const GVConveyorSprite* belt) { return std::abs(belt->x() - item.x()); };
    return static_cast<int>(std::ranges::min_element(belts, {}, distance) - belts.begin());
}

bool GVGameLayer::checkItemIsPresentInConveyor(const GVItemSprite& item) const {
    return item.boundingBox().intersects(belts[beltUnder(item)]->boundingBox());
}

// Going by the belt, and not by touching a bin, leaves an item no way to miss them all.
GVBinSprite* GVGameLayer::binReachedBy(const GVItemSprite& item) const {
    const int belt = beltUnder(item);
    const bool pastTheEnd = item.y() < belts[belt]->y() && !checkItemIsPresentInConveyor(item);
    return pastTheEnd ? bins[belt] : nullptr;
}

int GVGameLayer::placeOfBin(WasteType type) const {
    for (int place = 0; place < beltCount; ++place) {
        if (bins[place]->binType == type) return place;
    }
    return -1;
}

}  // namespace gorvel
