/*
 * Drives the store by its pictures, as a player would, and reads back what it shows. Each step
 * runs the game on after its tap, so that the next one finds the new screen in place; launchInto
 * chains them from the main menu to a tab.
 */
#include "StoreGame.h"

#include "Classes/GVGameScene/GVItemSprite/GVItemSprite.h"
#include "Classes/store/GVStoreLayer.h"

namespace gorvel {

namespace {
std::string tabPicture(std::string_view name) {
    return fmt::format("MenuScene/Store/{} btn_disable.PNG", name);
}
}  // namespace

void StoreGame::openStore() {
    tap(pictures::storeButton);
    run(1.1s);
}

void StoreGame::openTab(std::string_view name) {
    tap(tabPicture(name));
    run(1.1s);
}

void StoreGame::launchInto(std::string_view tab) {
    openMenu();
    step();
    openStore();
    openTab(tab);
}

void StoreGame::leaveStore() {
    tap(pictures::back);
    step();
}

std::vector<std::string> StoreGame::openTabs() const {
    std::vector<std::string> open;
    for (const char* name : {"Powerups", "Coconut", "Energy", "Daily Rewards"}) {
        // An open tab is known by its disabled button; a button that is not found counts as not
        // open.
        const auto* button = dynamic_cast<Pressable*>(find(tabPicture(name)));
        if (button && !button->isEnabled()) open.emplace_back(name);
    }
    return open;
}

std::string StoreGame::counters() const {
    const GVStoreLayer& layer = *the<GVStoreLayer>();
    // The number is the last label drawn in a counter, and back() needs at least one to be shown.
    return textsWithin(*layer.goldCoconutCounter).back() + "/" +
           textsWithin(*layer.diamondCoconutCounter).back();
}

std::vector<std::string> StoreGame::storeEvents() const {
    std::vector<std::string> found;
    for (const AnalyticsEvent& event : analyticsEvents(*this)) {
        if (event.category == "Store") found.push_back(event.action + ": " + event.label);
    }
    return found;
}

void StoreGame::setLives(int lives) {
    saved().set(keys::remainingLives, lives);
    // 900 seconds from the present clock, so a later setTime can make the life due.
    saved().set(keys::nextLifeTime, world.time + 900);
}

void StoreGame::setTime(std::chrono::year_month_day date, std::chrono::seconds timeOfDay) {
    world.time = Seconds(std::chrono::sys_days(date).time_since_epoch() + timeOfDay).count();
    // The server looks at the clock once a second.
    run(1.1s);
}

std::vector<std::string> textsWithin(Node& node) {
    std::vector<std::string> found;
    node.forEachShown([&](Node& part) {
        if (const auto* label = dynamic_cast<Label*>(&part)) found.push_back(label->text());
    });
    return found;
}

}  // namespace gorvel
