/*
 * Checks which track changeBackGroundMusic starts for a match: the turn moves on with each call
 * and survives a restart, until a saved choice overrides it.
 */
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/GameTables.h"
#include "driver/Game.h"

namespace gorvel {
namespace {

TEST(Sound, MatchTracksTakeTurnsAcrossRestartsUnlessOneIsChosen) {
    Game game;
    const auto nextTrack = [&] {
        GVSoundManager::sharedManager()->changeBackGroundMusic();
        return game.audio->music();
    };
    for (const int track : {1, 2, 3, 0, 1}) {
        EXPECT_EQ(nextTrack(), fmt::format("Sounds/bg {}.mp3", track));
        game.restart();
    }
    // The loop left the turn at 1. A chosen track does not move it, so going back to turns gives
    // 2.
    saved().set(keys::musicChoice, 0);
    EXPECT_EQ(nextTrack(), "Sounds/bg 0.mp3");
    saved().set(keys::musicChoice, tracksInTurn);
    EXPECT_EQ(nextTrack(), "Sounds/bg 2.mp3");
}

}  // namespace
}  // namespace gorvel
