// A game that goes straight to the screens around a match, and the pictures by which they are known.
#pragma once

#include "Classes/map/GVLevelSelectionScene.h"
#include "Classes/matchui/Match.h"
#include "Classes/menu/GVMenuScene.h"
#include "driver/Match.h"
#include "driver/Online.h"

namespace gorvel {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace buttons {
inline constexpr const char* pause = "GameScene/Hud/Pause btn.PNG";
inline constexpr const char* resume = "GameScene/PauseScreen/Play_btn.PNG";
inline constexpr const char* home = "GameScene/PauseScreen/Home btn.PNG";
inline constexpr const char* restart = "GameScene/PauseScreen/Restart btn.PNG";
inline constexpr const char* map = "GameScene/PauseScreen/Map btn.PNG";
inline constexpr const char* yes = "GameScene/Popups/Yes btn.PNG";
inline constexpr const char* no = "GameScene/Popups/No btn.PNG";
inline constexpr const char* store = "GameScene/Popups/store_btn.PNG";
inline constexpr const char* askAFriend = "GameScene/Popups/No energy/Ask a friend btn.PNG";
inline constexpr const char* play = "GameScene/Descriptions Screen/Play btn.PNG";
inline constexpr const char* skipFact = "GameScene/levelDescription/skip-button.png";
inline constexpr const char* cross = "GameScene/Game Won & Lost screen/youWin/Cross_btn.PNG";
inline constexpr const char* next = "GameScene/Game Won & Lost screen/youWin/Next btn.PNG";
inline constexpr const char* skipLevel = "GameScene/Game Won & Lost screen/youlost/Skip Level btn.PNG";
inline constexpr const char* details = "GameScene/Game Won & Lost screen/youlost/Details btn.PNG";
}  // namespace buttons

class MatchScreens : public Game {
public:
    MatchScreens();

    // Into play, with a first item on the belts.
    void play(GameMode mode = GameMode::level, int levelIndex = 0);
    // Plays a match that ends so, and goes on to its result screen.
    void finish(ResultKind kind, int levelIndex = 0, int score = 4200, int wrongItems = 0);

    // The tab hangs behind the panel, so it is touched on its lower half.
    void openDetails();

    int lives() const { return saved().get(keys::remainingLives); }
    int stars() const { return findAll(resultPicture("youWin/Star")).size(); }
    int timesHeard(std::string_view file) const { return std::ranges::count(audio->effects, file); }
    bool reported(const AnalyticsEvent& event) const {
        return std::ranges::count(analyticsEvents(*this), event) == 1;
    }
};

}  // namespace gorvel
