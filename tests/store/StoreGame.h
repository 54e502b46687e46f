// The game as a customer of the store sees it.
#pragma once

#include "Classes/app/Keys.h"
#include "driver/Online.h"

namespace gorvel {

namespace pictures {
inline constexpr std::string_view storeButton = "MenuScene/MainScene/Store_btn.png";
inline constexpr std::string_view badge = "MenuScene/notify.PNG";
inline constexpr std::string_view back = "MenuScene/Store/Back btn.PNG";
inline constexpr std::string_view watchAd = "MenuScene/Store/watch_ad_btn.png";
inline constexpr std::string_view buy = "MenuScene/Store/Store_Powerups/Buy btn.PNG";
inline constexpr std::string_view collect = "MenuScene/Store/Collect all btn.PNG";
inline constexpr std::string_view tree = "MenuScene/Store/Coconut tree.PNG";
inline constexpr std::string_view closePopUp = "GameScene/PauseScreen/Cross_btn.PNG";
}  // namespace pictures

class StoreGame : public Game {
public:
    // From the main menu. Both wait until everything has slid into place.
    void openStore();
    void openTab(std::string_view name);
    // Launches, and goes by the main menu to that tab.
    void launchInto(std::string_view tab);
    // Goes back to a new main menu, and lets the server answer it.
    void leaveStore();

    // The tabs whose buttons are disabled: "Powerups", "Coconut", "Energy" or "Daily Rewards".
    std::vector<std::string> openTabs() const;

    int gold() const { return saved().get(keys::goldCoconuts); }
    int diamonds() const { return saved().get(keys::diamondCoconuts); }
    // What the two counters read, as "gold/diamonds".
    std::string counters() const;
    // The store's analytics events so far, as "action: label".
    std::vector<std::string> storeEvents() const;

    // With the next one a long way off.
    void setLives(int lives);
    // Sets the clock, which is also the game server's.
    void setTime(std::chrono::year_month_day date, std::chrono::seconds timeOfDay = 12h);
};

// The texts of the labels within a node, in the order of drawing.
std::vector<std::string> textsWithin(Node& node);

}  // namespace gorvel
