// A match in which only what a test asks for happens: no special and no bin event comes by itself.
#pragma once

#include "Classes/matchui/GVGameOverScene.h"
#include "Classes/matchui/GVGameUI.h"
#include "Show.h"
#include "driver/Online.h"

namespace gorvel {

class MatchFixture : public Show {
protected:
    using Kind = Recurrence GVGameLayer::*;
    static constexpr Kind bubble = &GVGameLayer::bubbles;
    static constexpr Kind monster = &GVGameLayer::monsters;
    static constexpr Kind wall = &GVGameLayer::bricks;
    static constexpr Kind bomb = &GVGameLayer::bombs;
    static constexpr Kind swap = &GVGameLayer::swaps;
    static constexpr Kind morph = &GVGameLayer::morphs;
    static constexpr Kind rotation = &GVGameLayer::rotations;

    static constexpr Point left{-90, 0};
    static constexpr Point right{90, 0};
    static constexpr Point down{0, -90};

    MatchFixture() {
        skipLessons();
        saved().set(keys::goldCoconuts, 1000);
    }

    void start(GameMode mode, int levelIndex = 0) {
        mode == GameMode::level ? startLevel(game, levelIndex) : startRun(game, mode);
        for (const Kind kind : {bubble, monster, wall, bomb, swap, morph, rotation}) {
            (match().*kind).state = SpecialSwitch::running;
            (match().*kind).threshold = -1;
        }
    }

    // A wait that runs out leaves nothing for the rest of the test to work on.
    void await(const std::function<bool()>& condition, Seconds limit = 15s) {
        if (!game.runUntil(condition, limit)) throw std::runtime_error("waited in vain");
    }

    static void comesNext(Kind kind) {
        ItemCounter next = match().counter;
        next.advance();
        (match().*kind).threshold = next.itemsGenerated;
        GVLevelManager::sharedManager()->*(match().*kind).allowedByLevel = true;
    }

    // Returns as it appears, when a bomb or a monster has yet to fall.
    void awaitAppearance(Kind kind = nullptr) {
        if (kind) comesNext(kind);
        const int count = match().counter.itemsGenerated;
        await([count] { return match().counter.itemsGenerated != count; });
    }

    // Returns as it lands. It is kept for the test, even after it has left the match.
    GVItemSprite& nextItem(Kind kind = nullptr) {
        awaitAppearance(kind);
        if (kind == bomb || kind == monster) {
            const GVItemSprite* last = match().items.empty() ? nullptr : match().items.back();
            await([last] { return !match().items.empty() && match().items.back() != last; });
        }
        return *kept_.emplace_back(match().items.back());
    }

    // With the belts all but stopped, nothing reaches a bin by itself.
    static void slowTheBelts() { match().beltSpeed() = 0.2f; }

    static void putOnBelt(GVItemSprite& item, int belt) {
        item.beltIndex = belt;
        item.setPosition({match().belts[belt]->x(), item.y()});
    }

    static void makeRight(GVItemSprite& item) { item.category = binTypes()[item.beltIndex]; }
    static void makeWrong(GVItemSprite& item) { item.category = binTypes()[(item.beltIndex + 1) % 3]; }
    static GVBinSprite& binUnder(const GVItemSprite& item) { return *match().bins[item.beltIndex]; }
    static bool isOnBelt(const GVItemSprite& item) { return std::ranges::count(match().items, &item) == 1; }

    static void setHealth(GVBinSprite& bin, float health) {
        bin.changeHealthForEndless(health);
        bin.isFull = health == 100;
    }
    static void setAllHealth(float health) {
        for (GVBinSprite* bin : match().bins) setHealth(*bin, health);
    }

    // When the item reaches its bin, it wins the level or empties that bin.
    static void makeDecisive(GVItemSprite& item, bool wins) {
        wins ? makeRight(item) : makeWrong(item);
        setAllHealth(100);
        setHealth(binUnder(item), wins ? 98 : 2);
    }

    // Skips the ride: it arrives in the next step.
    void deliver(GVItemSprite& item) {
        item.setPosition({item.x(), binUnder(item).y() - item.height()});
        game.step();
    }

    // Unlike swipe(), it returns as the finger is lifted.
    void flick(const Node& item, Point travel) {
        game.drag(screenCentre(item), screenCentre(item) + travel, 0.03s);
    }

    GVPowerUpSprite& icon(PowerUp powerUp) const {
        return **std::ranges::find(powerUpLayer().powerUps, powerUp, &GVPowerUpSprite::powerUpType);
    }

    bool offersRevive() const { return game.shows("MenuScene/Revive/Revive.PNG"); }
    void revive() { game.tap("MenuScene/Store/Store_Powerups/Buy btn.PNG"); }

    static GVGameUI& hud() { return *hub().gameScene->gameUI; }
    void resume() { game.tap("GameScene/PauseScreen/Play_btn.PNG"); }

    // Starts a run, and tells in which second of play it will move on. A first run finds that out.
    int startForeseenRun(GameMode mode) {
        if (!director().runningScene()) game.openMenu();
        const std::mt19937 chance = game.world.generator;
        start(mode);
        slowTheBelts();
        game.run(1.5s);
        int second = 110;
        while (second < 190 && !saved().get(keys::environmentChanging)) {
            second += 10;
            match().playSeconds = second - 1;
            await([second] { return match().playSeconds == second; });
        }
        game.world.generator = chance;
        start(mode);
        return second;
    }

    void closeCurtain(int second) {
        match().playSeconds = second - 1;
        await([] { return saved().get(keys::environmentChanging); }, 1.1s);
    }

    void awaitNextPlace() {
        await([this] { return game.shows("GameScene/Places/School/Background.png"); }, 1.2s);
    }

private:
    std::vector<Ref<GVItemSprite>> kept_;
};

}  // namespace gorvel
