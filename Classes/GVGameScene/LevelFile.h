// The level file: the rules of every level, the look and the items of every place, the map's positions,
// the tips and the facts.
//
// It is checked whole as it is read, so whoever holds a LevelFile can index it without further tests.
// A fault is logged and shown to the player once, by the function that finds it, and names the entry.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/GVGameScene/WasteType.h"
#include "engine/core/Geometry.h"

namespace gorvel {

struct ItemEntry {
    std::string image;
    WasteType category{};
    std::string displayName;
};

// One list for each type of waste, in the file's order.
using ItemSet = std::array<std::vector<ItemEntry>, 3>;

struct EnvironmentEntry {
    struct Bin {
        WasteType type{};
        std::string image;
    };

    std::string conveyorBeltImage;
    std::string conveyorBeltLine;
    std::string dispatcherImage;
    std::string backGroundImage;
    // One of each type.
    std::array<Bin, 3> bins;
    // An index into LevelFile::itemSets.
    int binElementsNumber = 0;
};

struct LevelEntry {
    int numberOfItems = 0;
    // Pixels a frame.
    float speed = 0;
    // Seconds from one item to the next.
    float itemArrival = 0;
    bool binSwap = false;
    bool binMorph = false;
    bool binRotate = false;
    bool itemBubble = false;
    bool brick = false;
    bool itemMonster = false;
    bool itemBomb = false;
    // An index into LevelFile::environments.
    int environmentNumber = 0;
};

struct LevelFile {
    static constexpr std::string_view path = "DataPlist/levelDetails.plist";
    static constexpr std::string_view rootKey = "Environment1";

    // The file holds at least this many of each.
    static constexpr int tipCount = 15;
    static constexpr int factCount = 27;
    static constexpr int itemsPerList = 10;

    // Reads the file afresh. Empty, with the fault reported, when it is missing or breaks a rule.
    static std::optional<LevelFile> read(std::string_view root = rootKey);
    // The same from the file's text, with the first fault kept in `fault` and not reported.
    static std::optional<LevelFile> parse(std::string_view text, std::string_view root, std::string& fault);

    // Loads every picture that a match in this environment needs. False, with the fault reported, when
    // one cannot be loaded.
    bool loadPictures(int environment) const;

    // Fractions of a map piece: one for each level, each of the nine gates and each billboard.
    std::vector<engine::Point> levelButtonPositions;
    std::vector<engine::Point> gatePositions;
    std::vector<engine::Point> billBoardPositions;

    std::vector<std::string> tips;
    std::vector<std::string> facts;
    std::vector<LevelEntry> levels;
    // At least one of each for every place.
    std::vector<EnvironmentEntry> environments;
    std::vector<ItemSet> itemSets;
};

}  // namespace gorvel
