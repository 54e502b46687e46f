// A program of its own, since counting allocations blinds the sanitizer to mismatched ones.
#include <cstdlib>

#include "Classes/map/GVLevelSelectionScene.h"
#include "driver/Match.h"

namespace {
thread_local int allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t bytes) {
    ++allocations;
    return std::malloc(bytes);
}

[[gnu::noinline]] void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return operator new(bytes);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace gorvel {
namespace {

// Of the next half second's frames, after a few that compile shaders and let the engine's lists grow.
int framesThatAllocate(Game& game) {
    int count = 0;
    for (int frame = -10; frame < 30; ++frame) {
        const int before = allocations;
        game.step();
        game.engine->draw();
        count += frame >= 0 && allocations != before;
    }
    return count;
}

// Once a second the sandbox posts itself a new task, which may fall into one of the frames.
TEST(AFrame, AllocatesNothingWhileNothingIsMadeOrDestroyed) {
    Game game;
    skipLessons();
    game.openMenu();
    ASSERT_GT(allocations, 0);
    game.run(2s);
    EXPECT_LE(framesThatAllocate(game), 1) << "on the menu";

    game.inFrame([] { director().replaceScene(GVLevelSelectionScene::createScene()); });
    game.run(2s);
    EXPECT_LE(framesThatAllocate(game), 1) << "on the map";

    startLevel(game, 0);
    ASSERT_TRUE(game.runUntil([] { return matchLayer().items.size() == 2; }, 10s));
    EXPECT_LE(framesThatAllocate(game), 1) << "in a match";
}

}  // namespace
}  // namespace gorvel
