// Takes a test straight into a match.
#pragma once

#include "Classes/GVGameScene/GVGameLayer.h"
#include "Classes/GVGameScene/GVGameManager.h"
#include "Classes/GVGameScene/GVGameScene.h"
#include "Classes/GVGameScene/GVLevelManager.h"
#include "Classes/app/GVDataManager.h"
#include "driver/Game.h"

namespace gorvel {

// Saves what a player has saved who has seen every lesson.
void skipLessons();

// Each of these three opens the main menu if the game has not been launched. This one returns at a level's
// count-down, or on a run's page of rules.
void openMatch(Game& game, GameMode mode, int levelIndex = 0);
// These return when play has started.
void startLevel(Game& game, int index);
void startRun(Game& game, GameMode mode);

// Of the match on screen.
GVGameLayer& matchLayer();
GVGameManager& powerUpLayer();

// Opens the bar if need be, and taps the icon.
void usePowerUp(Game& game, PowerUp powerUp);

}  // namespace gorvel
