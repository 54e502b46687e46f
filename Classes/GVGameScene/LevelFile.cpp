/*
 * Turns the text of the level file into a LevelFile, checking its rules on the way, and loads the
 * pictures that one environment names. read() fetches the text and hands it to parse(), where an
 * Entry for the root passes through readRoot, which fills the lists one after another. The entries
 * of one parse share a single fault string by reference. The first broken rule fills it, later
 * ones leave it alone, and parse() returns nothing once it is filled. The readers therefore need
 * no error returns, but they depend on the order of the lists.
 */
#include "Classes/GVGameScene/LevelFile.h"

#include <cmath>

#include "Classes/app/GameTables.h"

namespace gorvel {

namespace {

void report(std::string_view fault) {
    const std::string text = fmt::format("{}: {}", LevelFile::path, fault);
    logError("{}", text);
    device().showMessageBox("The levels cannot be loaded", text);
}

// A value together with the way to it. Reading never fails: the first broken rule is kept as the fault,
// and a harmless value stands in.
class Entry {
public:
    // Holds references to the value and the fault string, so both must outlive the entry. In
    // parse() the parsed list and the caller's string last until readRoot has returned.
    Entry(const Value& value, std::string name, std::string& fault)
        : value_(value), name_(std::move(name)), fault_(fault) {}

    Entry operator[](std::string_view key) const {
        require(value_.isDictionary(), "a dictionary");
        return {value_[key], fmt::format("{}/{}", name_, key), fault_};
    }
    Entry operator[](int index) const {
        require(value_.isArray(), "an array");
        return {value_[index], fmt::format("{}[{}]", name_, index), fault_};
    }

    // Keeps the first fault, because later ones may merely follow from a fallback value. A null
    // value is reported as missing, whichever rule was asked for.
    void require(bool holds, std::string_view what) const {
        if (holds || !fault_.empty()) return;
        fault_ = value_.isNull() ? name_ + " is missing" : fmt::format("{} must be {}", name_, what);
    }

    bool flag() const {
        require(value_.isBool(), "true or false");
        return value_.asBool();
    }

    // A value that is no integer or lies out of range yields `lowest`, so with a lowest of 0 the
    // result can still serve as an index after a fault. Equal bounds demand one exact number.
    int integer(int lowest, int highest) const {
        const int number = value_.asInt();
        if (value_.isInt() && number >= lowest && number <= highest) return number;
        require(false, lowest == highest ? fmt::format("{}", lowest)
                                         : fmt::format("a whole number from {} to {}", lowest, highest));
        return lowest;
    }

    float real() const {
        require(value_.isNumber() && std::isfinite(value_.asFloat()), "a number");
        return value_.asFloat();
    }

    float positiveReal() const {
        require(real() > 0, "above zero");
        return real();
    }

    std::string text() const {
        require(!value_.asString().empty(), "a text");
        return value_.asString();
    }

    Point point() const {
        const float x = (*this)[0].real();
        return {x, (*this)[1].real()};
    }

    WasteType wasteType() const {
        for (const WasteType type : wasteTypes) {
            if (nameOf(type) == value_.asString()) return type;
        }
        require(false, "paper, plastic or bio");
        return {};
    }

    // Applies `read`, which may be a function, a lambda or a member of Entry, until an element
    // sets the fault. The result is sure to hold `atLeast` elements only while the fault is empty;
    // after an earlier fault it comes back empty. Elements beyond the minimum are kept.
    template <class Reader>
    auto list(int atLeast, Reader read) const {
        std::vector<std::invoke_result_t<Reader, const Entry&>> result;
        require(value_.isArray() && value_.size() >= atLeast, fmt::format("an array of {} or more", atLeast));
        for (int i = 0; i < value_.size() && fault_.empty(); ++i) {
            result.push_back(std::invoke(read, (*this)[i]));
        }
        return result;
    }

private:
    const Value& value_;
    std::string name_;
    std::string& fault_;
};

// With one type to a list and one list to a type, the picker always finds an item that it may send.
ItemSet readItemSet(const Entry& entry) {
    ItemSet set;
    std::array<WasteType, 3> types{};
    for (int i = 0; i < 3; ++i) {
        const Entry firstType = entry[i][0]["ImageSetName"];
        types[i] = firstType.wasteType();
        // Looks only at the lists before this one. For paper, bio, paper the third list finds one
        // earlier paper and is refused, so three accepted lists cover the three types.
        firstType.require(std::count(types.begin(), types.begin() + i, types[i]) == 0,
                          "unlike the set's other lists");
        set[i] = entry[i].list(LevelFile::itemsPerList, [&](const Entry& item) {
            const Entry type = item["ImageSetName"];
            type.require(type.wasteType() == types[i], "the same throughout its list");
            return ItemEntry{item["ImageName"].text(), types[i], item["ImageOriginalName"].text()};
        });
    }
    return set;
}

// Needs file.itemSets to be filled already, since its size bounds binElementsNumber. BinNames
// holds the types at 0 to 2 and the pictures of the same bins at 3 to 5, so bin 1 takes its type
// from [1] and its picture from [4].
EnvironmentEntry readEnvironment(const Entry& entry, const LevelFile& file) {
    EnvironmentEntry environment{
        .conveyorBeltImage = entry["conveyorBeltImage"].text(),
        .conveyorBeltLine = entry["conveyorBeltLine"].text(),
        .dispatcherImage = entry["dispatcher"].text(),
        .backGroundImage = entry["backGroundImage"].text(),
        .binElementsNumber = entry["binElementsNuber"].integer(0, static_cast<int>(file.itemSets.size()) - 1),
    };
    const Entry names = entry["BinNames"];
    auto& bins = environment.bins;
    for (int i = 0; i < 3; ++i) {
        bins[i] = {names[i].wasteType(), names[i + 3].text()};
        for (int other = 0; other < i; ++other) {
            names[i].require(bins[other].type != bins[i].type, "unlike the other bins");
        }
    }
    return environment;
}

LevelEntry readLevel(const Entry& entry, const LevelFile& file) {
    const int place = entry["Environmentnumber"].integer(0, static_cast<int>(file.environments.size()) - 1);
    const ItemSet& set = file.itemSets[file.environments[place].binElementsNumber];
    // A level may not ask for more items than the shortest list holds: with lists of 12, 10 and 15
    // the limit is 10. readItemSet has demanded itemsPerList in each, so the range from 1 is not
    // empty.
    const auto shortestList = static_cast<int>(std::min({set[0].size(), set[1].size(), set[2].size()}));
    return {
        .numberOfItems = entry["NumberOfItems"].integer(1, shortestList),
        .speed = entry["Speed"].positiveReal(),
        .itemArrival = entry["ItemArrival"].positiveReal(),
        .binSwap = entry["binSwap"].flag(),
        .binMorph = entry["binMorph"].flag(),
        .binRotate = entry["binRotate"].flag(),
        .itemBubble = entry["itemBubble"].flag(),
        .brick = entry["brick"].flag(),
        .itemMonster = entry["itemMonster"].flag(),
        .itemBomb = entry["itemBomb"].flag(),
        .environmentNumber = place,
    };
}

// Gives exactly `count` points: surplus ones are dropped, and a list cut short by a fault is
// padded.
std::vector<Point> readPositions(const Entry& entry, int count) {
    std::vector<Point> positions = entry.list(count, &Entry::point);
    positions.resize(count);
    return positions;
}

// Each list is read only while there is no fault, so it can rely on those before it.
LevelFile readRoot(const Entry& root) {
    LevelFile file;
    // The map's pieces, gates and saved keys are drawn for these counts, so the file may not say otherwise.
    root["NumberOfLevels"].integer(levelCount, levelCount);
    root["NumberOfBillBoard"].integer(environmentCount, environmentCount);
    file.levelButtonPositions = readPositions(root["LevelButtonPosition"], levelCount);
    file.gatePositions = readPositions(root["gatePositions"], environmentCount - 1);
    file.billBoardPositions = readPositions(root["billBoardPosition"], environmentCount);
    file.tips = root["tips"].list(LevelFile::tipCount, &Entry::text);
    file.facts = root["facts"].list(LevelFile::factCount, &Entry::text);
    // Item sets, environments and levels must be read in this order, because the lambdas hold the
    // file by reference and index the lists that are already filled.
    file.itemSets = root["BinElements"].list(environmentCount, readItemSet);
    file.environments = root["Environments"].list(
        environmentCount, [&](const Entry& entry) { return readEnvironment(entry, file); });
    file.levels = root["Level"].list(levelCount, [&](const Entry& entry) { return readLevel(entry, file); });
    return file;
}

// `file` is a view into the LevelFile's own strings, so a NamedPicture must not outlive it.
struct NamedPicture {
    std::string entry;
    std::string_view file;
};

std::vector<NamedPicture> picturesOf(const LevelFile& file, int index) {
    const EnvironmentEntry& environment = file.environments[index];
    const std::string name = fmt::format("Environments[{}]/", index);
    std::vector<NamedPicture> pictures{{name + "backGroundImage", environment.backGroundImage},
                                       {name + "conveyorBeltImage", environment.conveyorBeltImage},
                                       {name + "conveyorBeltLine", environment.conveyorBeltLine},
                                       {name + "dispatcher", environment.dispatcherImage}};
    const int set = environment.binElementsNumber;
    for (int i = 0; i < 3; ++i) {
        pictures.push_back({fmt::format("{}BinNames[{}]", name, i + 3), environment.bins[i].image});
        for (int k = 0; const ItemEntry& item : file.itemSets[set][i]) {
            pictures.push_back({fmt::format("BinElements[{}][{}][{}]/ImageName", set, i, k++), item.image});
        }
    }
    return pictures;
}

}  // namespace

std::optional<LevelFile> LevelFile::read(std::string_view root) {
    // This message stands if the file does not exist or cannot be read; parse() clears it before
    // looking at the text.
    std::string fault = "the file is missing";
    const auto text = files().exists(path) ? files().read(path) : std::nullopt;
    auto file = text ? parse(*text, root, fault) : std::nullopt;
    if (!file) report(fault);
    return file;
}

std::optional<LevelFile> LevelFile::parse(std::string_view text, std::string_view root, std::string& fault) {
    // require() writes only to an empty string and list() stops at a filled one, so a leftover
    // message would get a good file refused.
    fault.clear();
    const Value list = parsePropertyList(text, &fault);
    LevelFile file = readRoot(Entry(list[root], std::string(root), fault));
    if (fault.empty()) return file;
    return std::nullopt;
}

// Stops at the first picture that fails, so a single fault is reported. Pictures loaded before it
// are not unloaded here. The index is not checked.
bool LevelFile::loadPictures(int environment) const {
    const auto pictures = picturesOf(*this, environment);
    return std::all_of(pictures.begin(), pictures.end(), [](const NamedPicture& picture) {
        if (textures().find(picture.file)) return true;
        if (files().exists(picture.file) && textures().load(picture.file)) return true;
        report(fmt::format("{} names a picture that cannot be loaded: {}", picture.entry, picture.file));
        return false;
    });
}

}  // namespace gorvel
