// The level file among the assets, which a player can edit: read and checked as the game reads it, and
// when it passes, one of its levels played for a few seconds in the real game, as the map starts it.
// Which level goes by the input's length, so that every level gets its turn.
#include "GameBoot.h"
#include "Harness.h"
#include "driver/Match.h"

namespace gorvel {
namespace {

Game& gameOnTheMenu() {
    Game& game = bootedGame();
    game.openMenu();
    // No lesson stops the match.
    skipLessons();
    files().setSearchPaths({game.folder.path(), "IPADNormal"});
    return game;
}

}  // namespace
}  // namespace gorvel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gorvel;
    static Game& game = gameOnTheMenu();

    const std::string_view text = bytesOf(data, size);
    std::string fault;
    const auto file = LevelFile::parse(text, LevelFile::rootKey, fault);
    require(file.has_value() == fault.empty(), "a refusal says why, and only a refusal");
    if (!file) return 0;

    const int index = static_cast<int>(size % levelCount);
    game.folder.write(LevelFile::path, text);
    hub().gameMode = GameMode::level;
    setCurrentScene(SceneNumber::modes);
    director().resume();
    bool started = false;
    game.inFrame(
        [&] { started = GVLevelManager::sharedManager()->fetchPlistFile(LevelFile::rootKey, index); });
    // Its pictures may be missing, which the player is told.
    game.device.messageBoxes.clear();
    if (!started) return 0;
    require(game.the<GVGameScene>() != nullptr, "a match");
    game.run(6s);
    return 0;
}
