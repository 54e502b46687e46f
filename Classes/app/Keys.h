// Everything that is saved between runs: each key's name, its type, and what it reads as on a fresh
// store. The names are the format of players' save files, so their spelling stays as it is.
//
// The few readers that need another default pass their own: saved().get(keys::starCount(level), 1).
#pragma once

#include <string>

#include "engine/storage/Key.h"

namespace gorvel::keys {

using engine::Key;
using engine::KeyFamily;

// Lives.
inline constexpr Key<int> remainingLives{"RemainingLife", 5};
inline constexpr Key<int> totalLives{"TotalLife", 5};
inline constexpr Key<bool> lifeReloadPending{"LifeIsNeedLoad"};
inline constexpr Key<double> nextLifeTime{"LifeTime"};

// What the player owns. These change through the wallet.
inline constexpr Key<int> goldCoconuts{"goldCoconutCount", 3};
inline constexpr Key<int> diamondCoconuts{"diamondCoconutCount", 3};
inline constexpr Key<int> slowMoPowerUps{"SlowMoPowerUp", 3};
inline constexpr Key<int> thunderPowerUps{"ThunderPowerUp", 3};
inline constexpr Key<int> magnetPowerUps{"MagnetPowerUp", 3};
inline constexpr Key<int> healPowerUps{"HealPowerUp", 3};

// Levels and modes. Levels and environments count from 0.
inline constexpr KeyFamily<bool> levelUnlocked{"leve%dUnlocked"};
inline constexpr KeyFamily<int> bestScore{"leve%dHighestScore"};
inline constexpr KeyFamily<int> starCount{"leve%dStarCount"};
inline constexpr KeyFamily<int> latestStarCount{"dummyleve%dStarCount", 1};
inline constexpr KeyFamily<int> environmentScore{"environment%dHighestScore"};
inline constexpr Key<int> topLevel{"TopLevel"};
inline constexpr Key<int> markerLevel{"UserPreviousLevel"};
inline constexpr Key<float> mapOffsetAtLevelStart{"toplevlePosition"};
inline constexpr Key<float> mapOffset{"ScrolledPosition"};
inline constexpr Key<int> endlessHighScore{"EndlessModeHighScore"};
inline constexpr Key<int> timerHighScore{"TimerModeHighScore"};
inline constexpr Key<int> gameRatingLevel{"gameRatingLevel", 4};
inline constexpr Key<bool> gameRated{"gameRated"};

// A running match. isInGameScene means live play: not paused, not on a lesson page, not over.
inline constexpr Key<bool> isInGameScene{"isInGameScene"};
inline constexpr Key<bool> calledAdScreen{"CalledAdScreen"};
inline constexpr Key<bool> reviveUsed{"reviveUsed"};
inline constexpr Key<int> rightBioItems{"currectBioBinNumber"};
inline constexpr Key<int> rightPaperItems{"currectPaperBinNumber"};
inline constexpr Key<int> rightPlasticItems{"currectPlasticBinNumber"};
inline constexpr Key<int> wrongBioItems{"wrongBioBinNumber"};
inline constexpr Key<int> wrongPaperItems{"wrongPaperBinNumber"};
inline constexpr Key<int> wrongPlasticItems{"wrongPlasticBinNumber"};

// What an endless or timer run takes with it into its next environment.
inline constexpr Key<bool> environmentChanging{"EnvironmentChanging"};
inline constexpr Key<int> runEnvironment{"EnvironmentNuber"};
inline constexpr Key<int> runItemCount{"NumberOfItem", 3};
inline constexpr Key<float> runSpeed{"presentMovementSpeedForEndless", 1.75f};
inline constexpr Key<float> runDropTime{"itemDropTimeForEndless", 1.325f};
inline constexpr Key<int> runScore{"OtherModesPoint"};
inline constexpr Key<int> runClock{"TimermodeTime"};
inline constexpr Key<float> bioBinHealth{"bioBinHealth", 15};
inline constexpr Key<float> paperBinHealth{"paperBinHealth", 15};
inline constexpr Key<float> plasticBinHealth{"plasticBinHealth", 15};

// Tutorials.
inline constexpr Key<bool> firstTutorialShown{"BinFirstTutorialShown"};
inline constexpr Key<bool> binHealthTutorialShown{"binHealthFirstTutorialShown"};
inline constexpr Key<bool> bubbleTutorialShown{"bubbleFirstTutorialShown"};
inline constexpr Key<bool> monsterTutorialShown{"monsterFirstTutorialShown"};
inline constexpr Key<bool> bombTutorialShown{"bombFirstTutorialShown"};

// Totals over all matches.
inline constexpr Key<int> totalItemsDisposed{"TotalDIsposedItem"};
inline constexpr Key<int> totalGameCoinsDisposed{"TotalGameCoinDisposed"};
inline constexpr Key<int> totalTurkeysDisposed{"TotalTurkeyDisposed"};
inline constexpr Key<int> totalMonstersKilled{"TotalMonsterKilled"};
inline constexpr Key<int> totalBombsDefused{"TotalBombDiffused"};

// The achievements, in the order of their numbers. Each is true until it has been reported.
inline constexpr std::array<Key<bool>, 10> achievementUnreported{{
    {"level5Unlocked", true},
    {"level7Unlocked", true},
    {"gamecoinUnlocked", true},
    {"turkeyUnlocked", true},
    {"25Unlocked", true},
    {"50Unlocked", true},
    {"tenThousandItemsCollected", true},
    {"500monsterKilled", true},
    {"500BombDiffused", true},
    {"AllLevelUnlocked", true},
}};

// Sound. The applied volumes are 0 while muted; the chosen ones are what unmuting goes back to.
inline constexpr Key<float> appliedMusicVolume{"bgMusicSliderVolume", 1};
inline constexpr Key<float> appliedSoundVolume{"bgSoundSliderVolume", 1};
inline constexpr Key<float> chosenMusicVolume{"musicVolume", 1};
inline constexpr Key<float> chosenSoundVolume{"soundVolume", 1};
inline constexpr Key<bool> musicMuted{"GameMusicMuted"};
inline constexpr Key<bool> soundMuted{"GameSoundMuted"};
inline constexpr Key<int> musicChoice{"SoundSelected", 4};
inline constexpr Key<int> lastTrackInTurn{"nextMusicPlayed"};
inline constexpr Key<bool> menuMusicPlaying{"MenuScreenMusicPlayin", true};

// Where the player is, and which tab of the store the next main menu is to open.
inline constexpr Key<int> currentScene{"currentScene", 1};
inline constexpr Key<bool> isInMenuScene{"isInMenuScene"};
inline constexpr Key<bool> isInLevelSelectionScene{"isInLevelSelectionScene"};
inline constexpr Key<bool> storePageCalled{"storePageCalled", true};
inline constexpr Key<bool> coconutPageCalled{"coconutPageCalled", true};

// The social network and the game server. Lists of ids are separated by commas.
inline constexpr Key<bool> loggedIn{"facebookFriendFetched"};
inline constexpr Key<bool> loginInProgress{"FacebookButtonCLicked"};
inline constexpr Key<bool> firstSyncDue{"userIsAlreadyLoggedInFacebookForFirstTime", true};
inline constexpr Key<std::string> socialUserId{"UserNewFaceBookId"};
inline constexpr Key<std::string> socialPictureUrl{"UserFaceBookId"};
inline constexpr Key<std::string> friendIds{"UserFriendList"};
inline constexpr Key<int> userId{"UserID"};
inline constexpr Key<std::string> accessToken{"AccessToken"};
inline constexpr Key<std::string> userName{"UserName"};
inline constexpr Key<int> previousUserId{"PreviousUserID"};
inline constexpr Key<int> mapOpenings{"displayLeaderBoardCalled"};
inline constexpr Key<std::string> receivedRequestIds{"userRequestAlreadyReceived"};
inline constexpr Key<std::string> answeredRequestIds{"userLifeGiven"};

// Daily rewards. The date is the one on which the next reward falls due.
inline constexpr Key<int> dailyCount{"Dailycount", 1};
inline constexpr Key<bool> rewardCollected{"RewardCollected"};
inline constexpr Key<int> lastCollectedDay{"RewardCollectedNumber"};
inline constexpr Key<int> rewardDueDay{"PreviousDay"};
inline constexpr Key<int> rewardDueMonth{"PreviousMonth"};
inline constexpr Key<int> rewardDueYear{"PreviousYear"};
inline constexpr Key<int> playerTime{"PlayerTime"};

// Rewarded ads: the day of the month of the last one, and 1 until that day's first has been paid.
inline constexpr Key<int> lastAdDay{"TodaysAds"};
inline constexpr Key<int> dailyAdsCount{"DailyAdsCount", 1};

}  // namespace gorvel::keys
