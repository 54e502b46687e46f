#include "Classes/app/GVDataManager.h"

#include <cmath>

#include "Classes/GVGameScene/GVGameScene.h"
#include "Classes/app/ServerRequest.h"
#include "Classes/menu/GVMenuScene.h"

namespace gorvel {

namespace {

constexpr double reloadSeconds = 900;

std::string countDownText(double secondsLeft) {
    const auto seconds = static_cast<long long>(secondsLeft);
    const long long hours = seconds / 3600;
    const long long minutes = seconds % 3600 / 60;
    if (hours > 0) return fmt::format("H:{} M:{} S:{}", hours, minutes, seconds % 60);
    if (minutes > 0) return fmt::format("M:{} S:{}", minutes, seconds % 60);
    return fmt::format("S:{}", seconds);
}

}  // namespace

GVGameScene* GVDataManager::runningMatch() const {
    return gameScene && gameScene->isOnStage() ? gameScene.get() : nullptr;
}

GVMenuScene* GVDataManager::runningMenu() const {
    return menuScene && menuScene->isOnStage() ? menuScene.get() : nullptr;
}

void GVDataManager::decreaseLife(int count) {
    const long long left = static_cast<long long>(saved().get(keys::remainingLives)) - count;
    if (left < 0 || left > saved().get(keys::totalLives)) {
        saved().set(keys::remainingLives, 0);
        logInfo("NO MORE LIFE LEFT");
        return;
    }
    saved().set(keys::remainingLives, static_cast<int>(left));
    if (getIsLifeNeedLoad()) return;
    setLifeIsNeedLoad(true);
    setLifeUnlockTime(world().now() + reloadSeconds);
}

std::string GVDataManager::getLifeLoadTime() {
    // A fresh store counts as short of lives too: its first tick is what writes them down.
    if (saved().get(keys::remainingLives, 0) < maxLives) setLifeIsNeedLoad(true);
    if (!getIsLifeNeedLoad()) return " ";

    const double now = world().now();
    if (now > getLifeUnlockTime()) grantDueLives(now);
    // This game never sets a time further off than a full reload. One that is, or that is no time at
    // all, came from elsewhere or from a clock put back, and would stop the reload for good.
    if (!(getLifeUnlockTime() <= now + reloadSeconds)) setLifeUnlockTime(now + reloadSeconds);
    lifeLoadTimeText = countDownText(getLifeUnlockTime() - now);
    return lifeLoadTimeText;
}

void GVDataManager::grantDueLives(double now) {
    const double overdue = std::floor(now - getLifeUnlockTime());
    const double lives = saved().get(keys::remainingLives) + std::floor(overdue / reloadSeconds) + 1;
    saved().set(keys::remainingLives, static_cast<int>(std::min<double>(lives, maxLives)));
    setLifeUnlockTime(now + reloadSeconds - std::fmod(overdue, reloadSeconds));
    setLifeIsNeedLoad(lives < maxLives);
}

void GVDataManager::saveScoreUsingDatamanger() {
    constexpr int closedLevelScore = -1;
    const int topLevel = std::min(saved().get(keys::topLevel), levelCount);
    for (int level = 0; level < topLevel; ++level) {
        const bool isOpen = saved().get(keys::levelUnlocked(level));
        saveNewScoreInServer(isOpen ? saved().get(keys::bestScore(level)) : closedLevelScore, level + 1);
    }
}

void GVDataManager::saveNewScoreInServer(int score, int levelId) {
    scoreSaveRequest(levelId, score).sendImmediate("GET Score");
}

}  // namespace gorvel
