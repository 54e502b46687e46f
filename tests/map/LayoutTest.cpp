#include "MapFixture.h"

namespace gorvel {
namespace {

using MapLayout = MapFixture;

TEST_F(MapLayout, ShowsAllTenPieces) {
    reach(99);
    openMap();
    for (int piece = 0; piece < environmentCount; ++piece) {
        scrollTo(map()->mapPieces[piece]);
        game.run(0.4s);
        game.screenshot(fmt::format("map-piece-{}", piece));
    }
}

}  // namespace
}  // namespace gorvel
