/*
 * Holds the map's calculations: picture names and button sizes by level, the offset to return to,
 * and careful reading of saved levels and scores. The functions keep no state of their own; what
 * lasts between calls is in the store.
 */
#include "Classes/map/MapRules.h"

#include <limits>

#include "Classes/app/GameTables.h"

namespace gorvel {

std::string mapPicture(std::string_view name) {
    return fmt::format("GameScene/MapBackGround/{}", name);
}

int levelPictureSet(int level) {
    // The four sets repeat along the road: environment 5 gives 5 % 4 + 1 = 2.
    return environmentOfLevel(level) % 4 + 1;
}

float levelButtonScale(int level) {
    constexpr std::array<std::pair<int, int>, 5> distant{{{5, 13}, {26, 34}, {46, 53}, {66, 74}, {85, 93}}};
    for (const auto& [first, last] : distant) {
        // Steps from the nearer end of the stretch, negative outside it. In 5 to 13, levels 5, 6,
        // 12 and 13 get 0.85 and 7 to 11 get 0.8.
        const int depth = std::min(level - first, last - level);
        if (depth >= 0) return depth < 2 ? 0.85f : 0.8f;
    }
    return 1;
}

float mapOffsetFor(int level, const Node& button) {
    const auto widthsFromEdge = [&](float widths) { return button.x() - widths * button.width(); };
    switch (level) {
        case 4: return button.x() - 60;
        case 2: return widthsFromEdge(1.7f);
        case 3:
        case 5:
        case 6:
        case 7: return widthsFromEdge(1);
        case 93:
        case 98:
        case 99: return widthsFromEdge(4);
        default: return widthsFromEdge(2);
    }
}

int clampLevel(int level) {
    return std::clamp(level, 0, levelCount - 1);
}

bool isLevelOpen(int level) {
    // The first level is open without a saved flag, so a new player has somewhere to start.
    return level == 0 || saved().get(keys::levelUnlocked(level));
}

int totalBestScore(int firstLevel, int count) {
    using Limits = std::numeric_limits<int>;
    // Summed in 64 bits, so that the total is clamped instead of overflowing an int on the way.
    std::int64_t total = 0;
    for (int level = firstLevel; level < firstLevel + count; ++level)
        total += saved().get(keys::bestScore(level));
    return static_cast<int>(std::clamp<std::int64_t>(total, Limits::min(), Limits::max()));
}

}  // namespace gorvel
