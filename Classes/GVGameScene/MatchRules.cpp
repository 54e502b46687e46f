/*
 * Works out health changes, monster kinds, item counts and due specials. The health and monster
 * functions keep no state. ItemCounter and Recurrence do: a Recurrence is armed, then started with
 * a threshold, then compared with the item count.
 */
#include "Classes/GVGameScene/MatchRules.h"

namespace gorvel {

namespace {

constexpr float endlessHealthStep = 2.5;

// Bins fill, and drain, more slowly in the later levels of each environment.
float levelHealthStep(int levelIndex) {
    const int number = levelNumberInEnvironment(levelIndex);
    if (number <= 3) return 8;
    return number <= 6 ? 6.5 : 5.5;
}

}  // namespace

float healthGain(GameMode mode, int levelIndex, int multiplier) {
    const float step = mode == GameMode::level ? levelHealthStep(levelIndex) : endlessHealthStep;
    return step * static_cast<float>(multiplier);
}

// Outside the level mode a healthy bin loses far more than it would gain. With a multiplier of 2,
// a bin at 10 loses 17 and one at 9 loses 5. The result is not clamped to the health left.
float healthLoss(GameMode mode, int levelIndex, int multiplier, float healthBefore) {
    const bool steep = mode != GameMode::level && healthBefore >= criticalHealth;
    return steep ? 8.5f * static_cast<float>(multiplier) : healthGain(mode, levelIndex, multiplier);
}

const MonsterRules& monsterRules(int kind) {
    static constexpr std::array<MonsterRules, 3> kinds{{
        {"GameScene/PowerUps/monster.png", 200, 100, 7.5, 10},
        {"GameScene/PowerUps/monster03.png", 300, 150, 10, 15},
        {"GameScene/PowerUps/monster02.png", 500, 250, 12.5, 20},
    }};
    return kinds[kind - 1];
}

// Environments 0 to 2 have one kind, 3 to 5 two, later ones three. With two kinds the turn is 1,
// 2, 1, and a last kind of 0 gives 1.
int nextMonsterKind(GameMode mode, int levelIndex, int lastKind) {
    const int kinds = mode == GameMode::level ? std::min(environmentOfLevel(levelIndex) / 3 + 1, 3) : 3;
    return lastKind % kinds + 1;
}

// The tenth call reaches 10, so the interval becomes 14 and the count 6; reaching 14 then gives 18
// and 10.
void ItemCounter::advance() {
    if (++itemsGenerated % stepBackInterval != 0) return;
    stepBackInterval += 4;
    itemsGenerated -= 4;
}

void Recurrence::arm(int healthSum) {
    if (state == SpecialSwitch::off && healthSum > armedAbove) state = SpecialSwitch::armed;
}

void Recurrence::startIfArmed(int firstThreshold) {
    if (state != SpecialSwitch::armed) return;
    state = SpecialSwitch::running;
    threshold = firstThreshold;
}

// The count must equal the threshold exactly. Without a level the state is ignored.
bool Recurrence::isDue(int itemCount, const LevelEntry* level) const {
    return threshold == itemCount && (!level || (level->*allowedByLevel && state == SpecialSwitch::running));
}

const BinKeys& binKeys(WasteType type) {
    // Indexed by the enumerator's value, so the rows must keep WasteType's order.
    static constexpr std::array<BinKeys, 3> byType{{
        {keys::rightPaperItems, keys::wrongPaperItems, keys::paperBinHealth},
        {keys::rightPlasticItems, keys::wrongPlasticItems, keys::plasticBinHealth},
        {keys::rightBioItems, keys::wrongBioItems, keys::bioBinHealth},
    }};
    return byType[static_cast<std::size_t>(type)];
}

}  // namespace gorvel
