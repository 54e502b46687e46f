// Holds the definition of the match about to be played, and starts it.
//
// Levels and runs (the endless and timer modes) each have a block of their own, which the other leaves
// alone. Whatever returns false here has told the player what is wrong with the level file, and has
// changed nothing.
#pragma once

#include "Classes/GVGameScene/LevelFile.h"

namespace gorvel {

class GVLevelManager : public LevelEntry {
public:
    static GVLevelManager* sharedManager();

    // To be asked before a life is spent.
    static bool canPlayLevel(int index);

    // Each fills its block and replaces the running scene with a new match. A run starts in the first
    // environment, and goes on in the stored one.
    bool fetchPlistFile(std::string_view root, int index);
    bool fetchPlistfileForEndlesAndTimerMode();

    // From the block of the current game mode.
    const EnvironmentEntry& environment() const;
    const ItemSet& itemSet() const;
    // The place, 0 to 9, that dresses the monkeys and colours the plastic bin's front.
    int place() const;

    // The level's rules are inherited. Slow motion changes `speed` and `itemArrival` for a while.
    int levelIndex = 0;

private:
    struct Block {
        EnvironmentEntry environment;
        ItemSet itemSet;
    };

    static void start(Block& block, const LevelFile& file, int environment);
    const Block& currentBlock() const;

    Block level_;
    Block run_;
};

}  // namespace gorvel
