#include "Classes/GVGameScene/GVGameLayer.h"

#include "Classes/GVGameScene/GVGameManager.h"

namespace gorvel {

void GVGameLayer::initialiseBinConveorUI() {}
void GVGameLayer::initialiseGameUI() {}
void GVGameLayer::haltPlay() {}
void GVGameLayer::update(float) {}
void GVGameLayer::lowerBinFronts() {}
void GVGameLayer::raiseBinFronts() {}
void GVGameLayer::setPaused(bool) {}
void GVGameLayer::removeReviveLayer() {}
void GVGameLayer::skipReviveLayer() {}
void GVGameLayer::saveScoreInServer() {}
void GVGameManager::initialisePowerUps() {}
void GVGameManager::restorePace() {}

}  // namespace gorvel
