// The chain of items: a monkey picks one, its preview flies to a belt, it lands, and the next is picked.
#include <cmath>

#include "Classes/GVGameScene/MatchParts.h"

namespace gorvel {

namespace {
// The preview grows to this same scale, so the item that takes its place on the belt does not seem
// to jump in size.
constexpr float itemScale = 0.8f;
}

void GVGameLayer::resumeItemsAfter(double seconds) {
    // Drops whatever landing was still pending, so that two chains never run side by side.
    itemChain->stopActions();
    itemChain->after(seconds, [this] {
        itemsStopped = false;
        addItems();
    });
}

// The belts take turns, but no item starts above its own bin.
void GVGameLayer::addItems() {
    // The chain ends here when stopped, as nothing more is scheduled; resumeItemsAfter starts it
    // again.
    if (itemsStopped) return;
    const ItemEntry& entry =
        additem(isMode(GameMode::level) ? definition().numberOfItems : endlessNumberOfItems);
    beltCycleIndex = (beltCycleIndex + 1) % beltCount;
    const bool aboveOwnBin = bins[beltCycleIndex]->binType == entry.category;
    // Stepping aside does not use up a turn: if the turn is 2 and that bin takes the item, it goes
    // to belt 0, and the next turn is still 0.
    generateSpecificItems(entry, aboveOwnBin ? (beltCycleIndex + 1) % beltCount : beltCycleIndex);
}

// Never the same type twice running, nor one that a morph has left without a bin.
const ItemEntry& GVGameLayer::additem(int numberOfItems) {
    for (;;) {
        const std::vector<ItemEntry>& list = definition().itemSet()[generateRandomNumbers(2, 0)];
        // One index serves all three lists and moves on with each try, refused ones included. Each
        // list must therefore hold at least numberOfItems entries.
        itemListIndex = (itemListIndex + 1) % numberOfItems;
        const ItemEntry& entry = list[itemListIndex];
        if (morphedBin && entry.category == morphedBin->ownType) {
            lastCategory.reset();
        } else if (entry.category != lastCategory) {
            lastCategory = entry.category;
            return entry;
        }
    }
}

void GVGameLayer::generateSpecificItems(const ItemEntry& entry, int belt) {
    // The counter has not yet advanced for this item, hence the + 1. A bubble is shown as a box,
    // so its content is not given away.
    const bool bubbleNext = bubbles.isDue(counter.itemsGenerated + 1, levelRules());
    nextItemPreview->stopActions();
    nextItemPreview->setPicture(bubbleNext ? std::string_view("GameScene/ItemBox.PNG") : entry.image);
    nextItemPreview->setPosition(
        {baskets[belt]->x() + 10, spawnPoint(belt).y + baskets[belt]->height() / 3.4 + 5});
    nextItemPreview->setScale(0.3f);
    nextItemPreview->setOpacity(255);

    const double arrival = itemInterval();
    const double pick = std::abs(arrival - 1);
    // In a level with an interval of 3, the monkey picks at 2, the preview takes off at 2.2 and
    // has 0.8 for its flight, and the item lands at 3. The absolute values keep the delays
    // positive when the interval is below 1.
    const double takeOff = pick + (isMode(GameMode::level) ? 0.2 : arrival / 5);
    itemChain->stopActions();
    itemChain->after(pick, [this, belt] { dispatchers[belt]->makeMonkeyPick(definition().place() + 1); });
    itemChain->after(takeOff, [=, this] { moveDisplayImage(std::abs(pick + 0.2 - arrival), belt); });
    itemChain->after(arrival, [this, entry, belt] { addItemInBelt(entry, belt); });
}

void GVGameLayer::moveDisplayImage(double seconds, int belt) {
    const Point landing = spawnPoint(belt);
    const Point apex{landing.x - 30, baskets[belt]->y() + baskets[belt]->height() / 2.5};
    // Two moves of a third each bring the preview to the belt after two thirds of the time: with
    // 0.9 seconds it is there at 0.6 and waits for the item to replace it.
    const double leg = seconds / 3;
    nextItemPreview->run(
        together(scaleTo(leg, itemScale), sequence(moveTo(leg, apex), moveTo(leg, landing))));
}

void GVGameLayer::addItemInBelt(const ItemEntry& entry, int belt) {
    // Must come before createItem and checkBinConditions, since isDue goes by this count.
    counter.advance();
    // Bubbles are told the number of the item after this one, the same number that
    // generateSpecificItems asks about when it chooses the next preview.
    bubbles.startIfArmed(counter.itemsGenerated + 1);
    for (Recurrence* other : {&monsters, &bricks, &bombs, &swaps, &morphs, &rotations}) {
        other->startIfArmed(counter.itemsGenerated);
    }

    GVItemSprite* item = createItem(entry);
    item->becomeEntry(entry);
    item->beltIndex = belt;
    item->baseScale = itemScale;
    item->addLabelMultiplier();
    nextItemPreview->setOpacity(0);
    // Must come before joinBelt, which compares the item with lessonItem to decide whether to open
    // the lesson.
    armLesson(item);
    checkBinConditions();

    if (item->isBomb || item->isMonster) {
        // Bombs and monsters start 300 above the belt and shrink as they fall. They are not in
        // items until they land, so updateItemMovement leaves them alone.
        scene().add(item, spawnPoint(belt) + Point(5, 300), depth::fallingItem)->setScale(1.5);
        item->run(sequence(together(moveTo(0.5, spawnPoint(belt) + Point(5, -15)), scaleTo(0.5, 1)),
                           call([this, item] { itemmDropFromSky(item); })));
    } else {
        scene().add(item, spawnPoint(belt), depth::item)->setScale(itemScale);
        joinBelt(item);
    }
}

// One special at most comes with an item; another that is due waits until the count comes round again.
GVItemSprite* GVGameLayer::createItem(const ItemEntry& entry) {
    const auto comes = [this](Recurrence& special, int nextAfter) {
        if (!isDue(special)) return false;
        // The threshold moves only when the special really comes, so one that lost its turn to
        // another keeps its old threshold.
        special.threshold += nextAfter;
        return true;
    };
    if (comes(bubbles, 12)) return createBubble();
    if (comes(monsters, 14)) return createMonster();
    if (comes(bricks, 15)) {
        // A wall comes beside an ordinary item and does not replace it, so this branch goes on to
        // the return below.
        addBricks();
    } else if (comes(bombs, 16)) {
        return createBomb();
    }
    return GVItemSprite::create(entry.image);
}

const LevelEntry* GVGameLayer::levelRules() {
    // A run has no level entry to go by, so the recurrences get null there.
    return isMode(GameMode::level) ? &definition() : nullptr;
}

bool GVGameLayer::isDue(const Recurrence& recurrence) const {
    return recurrence.isDue(counter.itemsGenerated, levelRules());
}

void GVGameLayer::itemmDropFromSky(GVItemSprite* item) {
    // A monster still in the air when the match ended was not yet in items, so makeItemDisable
    // missed it.
    if (isOver && item->isMonster) return removeItem(item);
    item->setZ(depth::item);
    if (item->isBomb && isPlaying()) schedule(&GVGameLayer::bombCountDown, 1);
    joinBelt(item);
}

void GVGameLayer::joinBelt(GVItemSprite* item) {
    items.push_back(item);
    if (item == lessonItem) {
        // The chain pauses at a lesson: the next item is not picked here, but waits until play
        // starts again.
        openLesson(item);
    } else {
        addItems();
    }
}

}  // namespace gorvel
