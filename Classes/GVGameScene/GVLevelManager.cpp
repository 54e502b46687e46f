/*
 * Reads the level file anew for each match, copies the environment and item set it needs into the
 * block for levels or for runs, and replaces the scene. The accessors choose the block by the
 * hub's game mode, so the mode must be set before a match is started.
 */
#include "Classes/GVGameScene/GVLevelManager.h"

#include "Classes/GVGameScene/GVGameScene.h"
#include "Classes/app/GVDataManager.h"

namespace gorvel {

namespace {

// A file whose pictures fail to load counts as no file at all. The index must lie within the
// file's levels.
std::optional<LevelFile> readForLevel(std::string_view root, int index) {
    auto file = LevelFile::read(root);
    if (file && !file->loadPictures(file->levels[index].environmentNumber)) file.reset();
    return file;
}

int storedEnvironment() {
    // A stored number out of range is pulled to the nearest environment, as it is used as an
    // index.
    return std::clamp(saved().get(keys::runEnvironment), 0, environmentCount - 1);
}

}  // namespace

GVLevelManager* GVLevelManager::sharedManager() {
    return &shared<GVLevelManager>();
}

bool GVLevelManager::canPlayLevel(int index) {
    return readForLevel(LevelFile::rootKey, index).has_value();
}

bool GVLevelManager::fetchPlistFile(std::string_view root, int index) {
    const auto file = readForLevel(root, index);
    if (!file) return false;
    // Overwrites just the inherited rules, and only after the read succeeded. The
    // environmentNumber passed below is already the new level's.
    static_cast<LevelEntry&>(*this) = file->levels[index];
    levelIndex = index;
    start(level_, *file, environmentNumber);
    return true;
}

bool GVLevelManager::fetchPlistfileForEndlesAndTimerMode() {
    const int environment = saved().get(keys::environmentChanging) ? storedEnvironment() : 0;
    const auto file = LevelFile::read();
    if (!file || !file->loadPictures(environment)) return false;
    start(run_, *file, environment);
    return true;
}

void GVLevelManager::start(Block& block, const LevelFile& file, int environment) {
    saved().set(keys::isInLevelSelectionScene, false);
    block.environment = file.environments[environment];
    block.itemSet = file.itemSets[block.environment.binElementsNumber];
    director().replaceScene(GVGameScene::createScene());
}

const GVLevelManager::Block& GVLevelManager::currentBlock() const {
    return hub().gameMode == GameMode::level ? level_ : run_;
}

const EnvironmentEntry& GVLevelManager::environment() const {
    return currentBlock().environment;
}

const ItemSet& GVLevelManager::itemSet() const {
    return currentBlock().itemSet;
}

int GVLevelManager::place() const {
    return hub().gameMode == GameMode::level ? environmentOfLevel(levelIndex) : storedEnvironment();
}

}  // namespace gorvel
