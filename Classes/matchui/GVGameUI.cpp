#include "Classes/matchui/GVGameUI.h"

#include "Classes/matchui/GVGameOverScene.h"

namespace gorvel {

void GVGameUI::addGameUI() {}
void GVGameUI::loadDescriptionPageForEndlees() {}
void GVGameUI::onClickPauseGame() {}
void GVGameUI::onClickResume() {}
void GVGameOverScene::showGameOverFacts(ResultKind) {}
void GVGameOverScene::gameOverScene(ResultKind) {}

}  // namespace gorvel
