// The numbers and tables that several screens share. Enumerators have the values that are stored or
// sent.
#pragma once

#include <array>
#include <string_view>

#include "Classes/Prelude.h"
#include "Classes/app/Keys.h"

namespace gorvel {

enum class GameMode { none = 0, level = 1, endless = 2, timer = 3 };

enum class SceneNumber { loading = 0, menu = 1, store = 2, settings = 3, help = 4, credits = 5, modes = 6 };

inline SceneNumber currentScene() {
    return static_cast<SceneNumber>(saved().get(keys::currentScene));
}
inline void setCurrentScene(SceneNumber scene) {
    saved().set(keys::currentScene, static_cast<int>(scene));
}

// A music choice is one of the match tracks, or all of them in turn.
inline constexpr int matchTrackCount = 4;
inline constexpr int tracksInTurn = 4;

inline constexpr int maxLives = keys::totalLives.fallback;

inline constexpr int environmentCount = 10;
inline constexpr int levelsPerEnvironment = 10;
inline constexpr int levelCount = environmentCount * levelsPerEnvironment;

enum class Environment { home, school, park, hospital, office, restaurant, mall, cinema, metro, street };

// As analytics knows them.
inline constexpr std::array<std::string_view, environmentCount> environmentNames{
    "Home",       "School", "Amusement park", "Hospital",    "Office",
    "Restaurant", "Mall",   "Cinema theater", "Metro train", "Street"};

constexpr int environmentOfLevel(int levelIndex) {
    return levelIndex / levelsPerEnvironment;
}
// 1 to 10, as the player sees it.
constexpr int levelNumberInEnvironment(int levelIndex) {
    return levelIndex % levelsPerEnvironment + 1;
}

enum class Achievement {
    level5 = 1,
    level7 = 2,
    gameCoins = 3,
    turkeys = 4,
    level25 = 5,
    level50 = 6,
    tenThousandItems = 7,
    monsters = 8,
    bombs = 9,
    allLevels = 10,
};

enum class PowerUp { slowMo = 1, thunder = 2, magnet = 3, heal = 4 };

// How many of them the player owns. The key's name is also the power-up's label in the store's analytics.
constexpr Key<int> powerUpStock(PowerUp powerUp) {
    constexpr std::array stocks{keys::slowMoPowerUps, keys::thunderPowerUps, keys::magnetPowerUps,
                                keys::healPowerUps};
    return stocks[static_cast<int>(powerUp) - 1];
}

struct CoconutPack {
    std::string_view productName;
    Key<int> currency;
    int amount;
    std::string_view analyticsLabel;
    std::string_view fallbackPrice;
    // Its place in the plug-in's product list, which is sorted by name.
    std::size_t priceIndex;
};

// In the order of the store's cards.
inline constexpr std::array<CoconutPack, 8> coconutPacks{{
    {"Pouch_of_gold", keys::goldCoconuts, 20, "20GoldCoconuts", "₹60.00", 5},
    {"Sacks_of_gold", keys::goldCoconuts, 45, "45GoldCoconuts", "₹120.00", 6},
    {"Crate_of_gold", keys::goldCoconuts, 120, "120GoldCoconuts", "₹300.00", 2},
    {"Barrels_of_gold", keys::goldCoconuts, 250, "250GoldCoconuts", "₹620.00", 1},
    {"Bags_of_golds", keys::goldCoconuts, 550, "550GoldCoconuts", "₹1200.00", 0},
    {"Golden_Treasure", keys::goldCoconuts, 1200, "1200GoldCoconuts", "₹2500.00", 3},
    {"Some_Diamonds", keys::diamondCoconuts, 5, "5DiamondCoconut", "₹120.00", 7},
    {"Pouch_of_Diamonds", keys::diamondCoconuts, 15, "15DiamondCoconut", "₹300.00", 4},
}};

inline constexpr const char* rewardedAd = "rewarded";

}  // namespace gorvel
