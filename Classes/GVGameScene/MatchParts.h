// What every file of the match layer works with.
#pragma once

#include "Classes/GVGameScene/GVGameLayer.h"
#include "Classes/GVGameScene/GVGameManager.h"
#include "Classes/GVGameScene/GVGameScene.h"
#include "Classes/GVGameScene/GVLevelManager.h"
#include "Classes/app/GVDataManager.h"
#include "Classes/app/GVSoundManager.h"

namespace gorvel {

// The order of a match's nodes within its scene, from the back.
namespace depth {
inline constexpr int basket = 0;
inline constexpr int bin = 1;
inline constexpr int belt = 2;
inline constexpr int stripe = 3;
inline constexpr int dispatcher = 4;
inline constexpr int wall = 4;
inline constexpr int hudStrip = 5;
inline constexpr int item = 6;
inline constexpr int powerUpProp = 6;
inline constexpr int hudBox = 7;
inline constexpr int lightning = 7;
inline constexpr int preview = 8;
inline constexpr int powerUpSlider = 8;
inline constexpr int fallingItem = 10;
inline constexpr int powerUpIcon = 10;
inline constexpr int powerUpButton = 12;
inline constexpr int lesson = 20;
inline constexpr int smoke = 48;
inline constexpr int healing = 50;
inline constexpr int sparkle = 100;
inline constexpr int curtain = 100;
inline constexpr int revivePanel = 1200;
}  // namespace depth

inline constexpr int beltCount = 3;
inline constexpr int centreBelt = 1;

inline GVSoundManager& sounds() {
    return *GVSoundManager::sharedManager();
}

}  // namespace gorvel
