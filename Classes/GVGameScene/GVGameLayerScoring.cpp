// What an item does when it lands in a bin: to the score, the clock, the bin's health and the match.
#include "Classes/GVGameScene/MatchParts.h"
#include "Classes/app/GVGoogleAnalytics.h"
#include "Classes/app/GVJniCommunicator.h"
#include "Classes/app/Wallet.h"

namespace gorvel {

namespace {

// An achievement for sorting enough of one item in one environment.
struct Collection {
    std::string_view itemName;
    Environment environment;
    Key<int> total;
    int goal;
    Achievement achievement;
};

constexpr std::array<Collection, 2> collections{{
    {"GameCoin", Environment::park, keys::totalGameCoinsDisposed, 50, Achievement::gameCoins},
    {"TurKey", Environment::mall, keys::totalTurkeysDisposed, 200, Achievement::turkeys},
}};

// The middle band includes goodHealth itself and the lowest includes criticalHealth itself;
// showUpset splits the bands at the same points. A bin without a health bar counts as healthy here
// and as critical there.
void showPleased(GVBinSprite& bin) {
    if (!bin.healthBar || bin.wholeHealth() > goodHealth) return bin.keepBinHappy();
    if (bin.wholeHealth() > criticalHealth) return bin.binNormalToHappyHappyToNorma();
    bin.binSadToNormalNormalToSad();
}

void showUpset(GVBinSprite& bin) {
    if (!bin.healthBar || bin.wholeHealth() <= criticalHealth) return bin.keepBinSad();
    if (bin.wholeHealth() <= goodHealth) return bin.normalToSadSadToNormal();
    bin.binhappyToNormalNormalToHappy();
}

// The bin's type goes before the environment. Outside a level the environment is empty and equals
// none of those tested, so the remaining bins get the plastic shreds.
void showShreds(GVBinSprite& bin, std::optional<Environment> levelEnvironment) {
    if (bin.binType == WasteType::paper) return bin.addPaperShredEffect();
    if (bin.binType == WasteType::bio) return bin.addOrganicShredEffect();
    if (levelEnvironment == Environment::hospital) return bin.addMedicalShredEffect();
    if (levelEnvironment == Environment::office) return bin.addOfficeShredEffect();
    bin.addPlasticShredEffect();
}

}  // namespace

// The item leaves first, so that an end of the match finds nothing of it. It lives until the frame ends.
void GVGameLayer::dropIntoBin(GVBinSprite* bin, GVItemSprite* item) {
    removeItem(item);
    // The match is judged by binType, but the counts are saved under ownType, so they stay with
    // the same bin even when the two differ.
    if (bin->binType == item->category) {
        increasBinHealthMeter(bin, *item);
    } else {
        decreaseBinHealthMeter(bin, *item);
    }
    if (lesson == Lesson::firstSlide) addbinHealthTutorialScreen();
}

// Points and counts are given even when the bin is already full; only its health is left alone
// then. The item's multiplier scales them, so a stack is worth more than a single item.
void GVGameLayer::increasBinHealthMeter(GVBinSprite* bin, const GVItemSprite& item) {
    countDisposal(item);
    addPoints(itemPoints(item.multiplier));
    bin->rightItemCount += item.multiplier;
    saved().set(binKeys(bin->ownType).rightItems, bin->rightItemCount);

    if (isMode(GameMode::timer)) {
        if (item.isMonster) {
            // A monster does harm even in the bin that matches it: its cost is taken after the
            // points for the right item have been given.
            checkMonsterState(item, bin);
            bin->addMedicalShredEffect();
        }
        // Adding 0 seconds for a monster is not idle: checkMonsterState has changed timeLeft
        // without showing it, and addSeconds brings the display up to date.
        addSeconds(item.isMonster ? 0 : rightItemSeconds * item.multiplier);
    } else if (!bin->isFull) {
        if (item.isMonster) {
            checkMonsterState(item, bin);
            loseIfEmpty(*bin);
        } else {
            fillBin(bin, healthGain(hub().gameMode, definition().levelIndex, item.multiplier));
        }
        // The panel that opened as a hint closes again once the bin is out of danger.
        const bool recovering = bin->wholeHealth() >= criticalHealth && bin->wholeHealth() <= 15;
        if (recovering && powerUpLayer().powerUpPanelOpen) powerUpLayer().hidePowerUp();
    }
    showPleased(*bin);
    if (!isMode(GameMode::level)) return;

    winIfAllFull();
    int healthSum = 0;
    // The sum is cut to a whole number after each bin, not once at the end: two bins at 10.6 give
    // 10 and then 20, although they hold 21.2 together.
    for (const GVBinSprite* each : bins) healthSum = static_cast<int>(healthSum + each->health());
    for (Recurrence* recurrence : {&bubbles, &monsters, &bricks, &bombs, &swaps, &morphs, &rotations}) {
        recurrence->arm(healthSum);
    }
}

// A monster in the wrong bin costs twice, once as a wrong item and once by its own rules. The end
// of the match is tested only after both have been applied.
void GVGameLayer::decreaseBinHealthMeter(GVBinSprite* bin, const GVItemSprite& item) {
    sounds().wrongItem();
    addPoints(-itemPoints(item.multiplier));
    // Counts the whole penalty even where the score stops at 0: with 5 points left and a penalty
    // of 10, the score falls by 5 and lostPoints grows by 10. A monster's own penalty is not
    // included.
    lostPoints += itemPoints(item.multiplier);
    bin->wrongItemCount += item.multiplier;
    saved().set(binKeys(bin->ownType).wrongItems, bin->wrongItemCount);
    if (item.isMonster) checkMonsterState(item, bin);

    if (isMode(GameMode::timer)) {
        if (!item.isMonster) timeLeft -= wrongItemSeconds * item.multiplier;
        // A loss can pass zero: 3 seconds less 5 gives -2. Raising that to 0 keeps the display
        // sensible and lets the equality test below catch it.
        timeLeft = std::max(timeLeft, 0);
        showTime();
        if (timeLeft == 0) loseOrOfferRevive();
    } else {
        if (item.isMonster) {
            bin->addMedicalShredEffect();
        } else {
            // The loss is worked out from the bin's present health too, so the same mistake need
            // not cost the same each time.
            drainBin(bin,
                     healthLoss(hub().gameMode, definition().levelIndex, item.multiplier, bin->health()));
        }
        loseIfEmpty(*bin);
    }
    showUpset(*bin);
}

// Takes the monster's price in points and in either seconds or health. It neither shows the clock
// nor ends the match; both callers have to do that afterwards.
void GVGameLayer::checkMonsterState(const GVItemSprite& item, GVBinSprite* bin) {
    const MonsterRules& rules = monsterRules(item.monsterKind);
    addPoints(-rules.lostPoints);
    if (isMode(GameMode::timer)) {
        timeLeft -= rules.lostSeconds;
    } else {
        drainBin(bin, rules.lostHealth);
    }
    showShreds(*bin,
               isMode(GameMode::level) ? std::optional(Environment(definition().place())) : std::nullopt);
}

void GVGameLayer::countDisposal(const GVItemSprite& item) {
    // The overall total grows in each mode, but achievements are looked at only in a level. The
    // total is stored before it is compared, so the present item counts towards the goal.
    wallet::add(keys::totalItemsDisposed, item.multiplier);
    if (!isMode(GameMode::level)) return;
    if (saved().get(keys::totalItemsDisposed) >= 10'000) reportAchievementOnce(Achievement::tenThousandItems);

    for (const Collection& collection : collections) {
        const bool counts =
            item.displayName == collection.itemName &&
            Environment(definition().place()) == collection.environment &&
            saved().get(keys::achievementUnreported[static_cast<int>(collection.achievement) - 1]);
        if (!counts) continue;
        wallet::add(collection.total, 1);
        if (saved().get(collection.total) >= collection.goal) reportAchievementOnce(collection.achievement);
    }
}

// Takes losses as negative points. The score never drops below 0, so a loss larger than the score
// is partly forgiven.
void GVGameLayer::addPoints(int points) {
    score = std::max(score + points, 0);
    showHudTexts();
}

// A clock that rewardPest has lifted above fullClock is brought back down to it here, even when 0
// seconds are added.
void GVGameLayer::addSeconds(int seconds) {
    timeLeft = std::min(timeLeft + seconds, fullClock);
    showTime();
}

void GVGameLayer::fillBin(GVBinSprite* bin, float amount) {
    bin->changeHealth(amount);
    // The warning goes on until the bin is back at its starting health, so merely leaving the
    // critical band does not end it.
    if (bin->health() >= GVBinSprite::startingHealth) bin->stopWarning();
    if (bin->wholeHealth() > goodHealth) bin->changeBinHealthToGreen();
    // The flag is worked out afresh after each gain. While it is set, right items and healing skip
    // this bin, and winIfAllFull counts it as done.
    bin->isFull = bin->wholeHealth() > 99;
}

void GVGameLayer::drainBin(GVBinSprite* bin, float amount) {
    // Any drain reopens the bin for filling, and the level cannot be won until it is full again.
    bin->isFull = false;
    bin->changeHealth(-amount);
    showLowHealth(bin);
}

// The steps add up: a critical bin turns yellow, warns and opens the panel, while one between the
// two limits only turns yellow. restoreRun calls it as well, so a run may begin with the panel
// open.
void GVGameLayer::showLowHealth(GVBinSprite* bin) {
    if (bin->wholeHealth() <= goodHealth) bin->changeBinHealthToYellow();
    if (bin->wholeHealth() > criticalHealth) return;
    bin->binWarningHealtAction();
    if (!powerUpLayer().powerUpPanelOpen) powerUpLayer().showPowerUp();
}

void GVGameLayer::healBins(float amount) {
    if (binEventsHalted) return;
    for (GVBinSprite* bin : bins) {
        addHealEffect(bin->position());
        // A full bin shows the healing effect but gains nothing.
        if (bin->isFull) continue;
        fillBin(bin, amount);
        showPleased(*bin);
    }
    if (isMode(GameMode::level)) winIfAllFull();
}

// The losing bin's type is logged for levels only.
void GVGameLayer::loseIfEmpty(const GVBinSprite& bin) {
    if (bin.wholeHealth() > 0) return;
    loseOrOfferRevive();
    if (isMode(GameMode::level)) logEvent("Gameplay", "Losing scenarios", nameOf(bin.binType));
}

// Must be asked after each gain, since nothing else in the scoring notices that the last bin has
// filled up.
void GVGameLayer::winIfAllFull() {
    if (std::ranges::all_of(bins, &GVBinSprite::isFull)) winLevel();
}

}  // namespace gorvel
