// What the tests that play through the match's screens have in common.
#pragma once

#include "driver/TestPlayer.h"

namespace gorvel {

class Show : public testing::Test {
protected:
    static GVGameLayer& match() { return matchLayer(); }

    // The first item on the belts that has this mark, if any.
    static GVItemSprite* itemThat(bool GVItemSprite::*mark) {
        const auto found = std::ranges::find(match().items, true, mark);
        return found == match().items.end() ? nullptr : *found;
    }

    static std::array<WasteType, 3> binTypes() {
        const auto& bins = match().bins;
        return {bins[0]->binType, bins[1]->binType, bins[2]->binType};
    }

    static bool isAboveOwnBin(const GVItemSprite& item) {
        return binTypes()[item.beltIndex] == item.category;
    }

    bool showsTextWith(std::string_view part) const {
        return std::ranges::any_of(game.texts(),
                                   [part](const std::string& text) { return text.find(part) != text.npos; });
    }

    void swipe(const Node& item, Point travel) {
        game.drag(screenCentre(item), screenCentre(item) + travel);
        game.run(0.4s);
    }

    void tapTwice(const Node& item) {
        for (int tap = 0; tap < 2; ++tap) game.tap(screenCentre(item));
    }

    void shoot(std::string_view name) { game.screenshot(fmt::format("match-{}", name)); }

    // Screenshots of something in motion, numbered from 1.
    void film(std::string_view name, int frames, Seconds apart) {
        for (int frame = 1; frame <= frames; ++frame) {
            game.run(apart);
            shoot(fmt::format("{}-{}", name, frame));
        }
    }

    static constexpr std::string_view nextButton = "GameScene/levelDescription/skip-button.png";

    Game game;
    TestPlayer player{game};
};

}  // namespace gorvel
