// What the tests of the menus share: the pictures of their buttons, and a game to play.
#pragma once

#include "Classes/app/GVDataManager.h"
#include "Classes/menu/GVGameModeScene.h"
#include "Classes/menu/GVMenuScene.h"
#include "driver/Online.h"
#include "services/Services.h"

namespace gorvel {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace buttons {
inline constexpr std::string_view play = "MenuScene/MainScene/Start_btn.png";
inline constexpr std::string_view store = "MenuScene/MainScene/Store_btn.png";
inline constexpr std::string_view settings = "MenuScene/MainScene/Settings.png";
inline constexpr std::string_view logIn = "MenuScene/MainScene/facebook_login.png";
inline constexpr std::string_view logOut = "MenuScene/MainScene/facebook_logout.PNG";
inline constexpr std::string_view help = "MenuScene/Setting/Help & about btn.PNG";
inline constexpr std::string_view credits = "MenuScene/Setting/Credits_btn.PNG";
inline constexpr std::string_view connect = "MenuScene/Setting/Facebook connect_btn.PNG";
inline constexpr std::string_view back = "MenuScene/Store/Back btn.PNG";
inline constexpr std::string_view close = "GameScene/PauseScreen/Cross_btn.PNG";
}  // namespace buttons

inline constexpr std::string_view offlineText = "Check Your Internet Connection!";

inline AnalyticsEvent menuEvent(std::string label) {
    return {"UI", "Main Menu", std::move(label)};
}

class MenuTest : public testing::Test {
protected:
    // Waits for the page's buttons to slide in.
    void openSettings() {
        game.tap(buttons::settings);
        game.run(1.1s);
    }

    // Sees the offline pop-up, and closes it.
    void expectOfflinePopUp() {
        EXPECT_TRUE(game.showsText(offlineText));
        game.tap(buttons::close);
        EXPECT_FALSE(game.showsText(offlineText));
    }

    Game game;
};

}  // namespace gorvel
