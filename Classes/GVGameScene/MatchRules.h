// The arithmetic of a match, apart from the nodes that show it.
#pragma once

#include "Classes/GVGameScene/LevelFile.h"
#include "Classes/app/GameTables.h"

namespace gorvel {

// Won for a right item, lost for a wrong one.
constexpr int itemPoints(int multiplier) {
    return multiplier * (multiplier == 1 ? 100 : 150);
}

// What a right item gives its bin and a wrong one takes from it, in the level and the endless mode.
float healthGain(GameMode mode, int levelIndex, int multiplier);
float healthLoss(GameMode mode, int levelIndex, int multiplier, float healthBefore);

// Bin health, in whole percent.
inline constexpr int criticalHealth = 10;
inline constexpr int goodHealth = 50;

// The timer mode's clock, in seconds.
inline constexpr int fullClock = 100;
inline constexpr int rightItemSeconds = 2;
inline constexpr int wrongItemSeconds = 6;
inline constexpr int pestSeconds = 5;

inline constexpr int bombPoints = 500;
inline constexpr int revivePrice = 10;
inline constexpr int framesBetweenHops = 80;

struct MonsterRules {
    std::string_view picture;
    int killPoints;
    // What it costs when it reaches a bin.
    int lostPoints;
    float lostHealth;
    int lostSeconds;
};

// Kinds count from 1.
const MonsterRules& monsterRules(int kind);
// Runs send all three kinds in turn; levels bring them in as the map goes on.
int nextMonsterKind(GameMode mode, int levelIndex, int lastKind);

// Counts the items of a match, stepping back by four each time that it reaches a new multiple of four
// beyond ten: 1..9, 6..13, 10..17. Specials and bin events are due at values of this count.
struct ItemCounter {
    int itemsGenerated = 0;
    int stepBackInterval = 10;

    void advance();
};

enum class SpecialSwitch { off, armed, running };

// When one kind of special or bin event comes next. In a run it comes whenever the item count reaches
// its threshold. A level must allow it, and it starts only once the bins are healthy enough.
struct Recurrence {
    int threshold;
    bool LevelEntry::*allowedByLevel;
    // For the sum of the three bins' health.
    int armedAbove;
    SpecialSwitch state = SpecialSwitch::off;

    void arm(int healthSum);
    void startIfArmed(int firstThreshold);
    // `level` is null in a run.
    bool isDue(int itemCount, const LevelEntry* level) const;
};

// The keys under which a run keeps what belongs to one bin.
struct BinKeys {
    Key<int> rightItems;
    Key<int> wrongItems;
    Key<float> health;
};

const BinKeys& binKeys(WasteType type);

}  // namespace gorvel
