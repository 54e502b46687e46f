// The settings, the help and the credits: three pages of one panel, on an overlay over the main menu.
//
// The layer itself shows nothing. It times the music preview, which outlasts a change of page.
#pragma once

#include <vector>

#include "Classes/app/GVLevelSelectionButton.h"
#include "Classes/app/GameTables.h"

namespace gorvel {

class GVSettingLayer : public Layer {
public:
    static GVSettingLayer* create() { return engine::create<GVSettingLayer>(); }

    // Shows the settings page afresh, in place of whatever page is up. It goes over the data
    // hub's main menu.
    void openSetting();

private:
    using Handler = void (GVSettingLayer::*)();

    // What the pages are made of.
    static std::string picture(std::string_view name);
    void beginPage(SceneNumber page);
    void addPageTitle(std::string_view title, float heightDivisor);
    GVLevelSelectionButton* addPanelButton(std::string_view name, Handler handler);
    void addFooterButtons();

    // The buttons.
    void onCllickHelp();
    void openCredits();
    void onClickGoBack();
    static void openGorvelPage();
    void openFeedBackPage();
    void rateTheGame();
    void settingFbButton();

    // The volumes and the music list.
    void onClickSound();
    void addMusicList();
    void onClickDropDownSoundSelection(int choice);
    void openMusicList();
    void closeMusicList(int choice);
    void chooseMusic(int choice);
    void raiseMusicEntry(int choice);
    void enableSoundSelectionButton();
    void disableSoundSelectionButton();
    void enaableFirstSoundSelectionButton();
    void setSoundButtonOpace(int choice);
    void startPreview();
    void stopMusic();
    void playSoundForSomeTime(float);

    // The parent of the panel and of every pop-up over it.
    Node* overlay = nullptr;
    Sprite* settingPanel = nullptr;
    // What the open music list disables.
    std::vector<GVLevelSelectionButton*> panelButtons;
    // From the top of the open list down.
    std::vector<GVLevelSelectionButton*> musicButtons;
    bool isMusicListOpen = false;
};

}  // namespace gorvel
