// The real game on a test stage, made once for a whole run. It is never taken down, as the game's own
// singletons are not, but its folder goes at the end. What it logs is dropped: the refusals that a
// harness provokes are everyday ones.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "driver/Game.h"

inline gorvel::Game& bootedGame() {
    static gorvel::Game* const game = [] {
        auto* made = new gorvel::Game();
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(game->folder.path(), ignored);
        });
        return made;
    }();
    return *game;
}
