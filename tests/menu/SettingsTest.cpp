/*
 * Walks through the settings and the help and credits pages behind them, and checks what is heard,
 * saved, drawn and opened. The fixture reaches the settings by way of the main menu and works the
 * sliders and the music list with drags and taps. Choices are checked twice where they must last,
 * once at work and once after a restart. Links are tried with and without a connection, and the
 * device's list of opened addresses shows which taps had an effect.
 */
#include "MenuTest.h"

namespace gorvel {
namespace {

constexpr std::string_view track = "MenuScene/Setting/Music slider_base.PNG";
constexpr std::string_view musicEntry = "MenuScene/Setting/Music btn.PNG";
constexpr std::string_view rateUs = "MenuScene/Setting/Rate Us btn.PNG";
constexpr std::string_view feedback = "MenuScene/Setting/Feedback_btn.PNG";
constexpr std::string_view menuMusic = "Sounds/bg main.mp3";

class SettingsPages : public MenuTest {
protected:
    void open() {
        game.openMenu();
        openSettings();
    }

    // Both sliders use the same base picture, so they are told apart by their order alone: effects
    // first, music second. A missing slider or a node of another type throws and ends the test.
    Slider& effectsSlider() { return dynamic_cast<Slider&>(*game.findAll(track).at(0)); }
    Slider& musicSlider() { return dynamic_cast<Slider&>(*game.findAll(track).at(1)); }
    // Drags from the slider's centre to a share of its width at half its height. 53 ends at 0.53
    // of the width, while -10 ends a tenth of the width before its left edge, which tests that the
    // value stops at 0.
    void slide(const Slider& slider, double percent) {
        game.drag(screenCentre(slider), slider.toScreen().apply(slider.at(percent / 100, 0.5)));
    }

    void openMusicList() {
        game.tap(musicEntry);
        game.run(0.6s);
    }
    // The runs before and after the tap give the list time to open and to close, so that the
    // chosen label can be read afterwards.
    void chooseMusic(std::string_view label) {
        openMusicList();
        game.tapText(label);
        game.run(0.5s);
    }
    // The label drawn last is the one on top of the closed list.
    std::string shownChoice() { return game.texts().back(); }
};

TEST_F(SettingsPages, VolumesAndMusicChoiceSurviveARestart) {
    open();
    game.screenshot("menu-settings");
    EXPECT_EQ(shownChoice(), "RANDOM");
    slide(effectsSlider(), 53);
    slide(musicSlider(), -10);
    chooseMusic("MUSIC 2");
    game.screenshot("menu-settings-changed");
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 0.53);
    EXPECT_EQ(audio().musicVolume(), 0);

    game.restart();
    open();
    // The helpers look the sliders up anew at each call, which matters here because the restart
    // replaced the nodes used before.
    EXPECT_EQ(effectsSlider().percent(), 53);
    EXPECT_EQ(musicSlider().percent(), 0);
    EXPECT_EQ(shownChoice(), "MUSIC 2");
    EXPECT_FLOAT_EQ(saved().get(keys::chosenSoundVolume), 0.53);
    EXPECT_EQ(saved().get(keys::chosenMusicVolume), 0);
    // A volume of 0 counts as muted, so the music is saved as muted and the effects, at 0.53, are
    // not.
    EXPECT_FALSE(saved().get(keys::soundMuted));
    EXPECT_TRUE(saved().get(keys::musicMuted));
}

TEST_F(SettingsPages, OpeningTheMusicListChoosesNothingAndHoldsTheButtonsBeneath) {
    // Set before the page opens, so that a choice made by mistake would show as a changed number
    // at the end.
    saved().set(keys::musicChoice, 3);
    open();
    openMusicList();
    game.screenshot("menu-settings-music-list");
    // Taps the help button away from its centre, where the open list must hold it as well. Had
    // either tap got through, another event or another page would give it away.
    game.tap(screenCentre(*game.find(buttons::help)) - Point(100, 0));
    game.tap(buttons::connect);
    EXPECT_THAT(analyticsEvents(game), ElementsAre(menuEvent("Settings")));

    game.tap(buttons::back);
    EXPECT_EQ(currentScene(), SceneNumber::menu);
    EXPECT_EQ(saved().get(keys::musicChoice), 3);
}

TEST_F(SettingsPages, AChosenTrackPlaysForTwelveSecondsOnAnyPage) {
    open();
    chooseMusic("MUSIC 4");
    EXPECT_EQ(analyticsEvents(game).back(), (AnalyticsEvent{"Settings", "SoundSelected", "Music4"}));
    game.tap(buttons::credits);
    EXPECT_EQ(currentScene(), SceneNumber::credits);
    // Half a second has already passed in chooseMusic, so this run ends at about 11.7 seconds and
    // the next at about 12.3, on either side of the twelve. The credits page is open throughout,
    // so the track outlives the page it was chosen on.
    game.run(11.2s);
    EXPECT_EQ(game.audio->music(), "Sounds/bg 0.mp3");
    game.run(0.6s);
    EXPECT_EQ(game.audio->music(), menuMusic);
}

TEST_F(SettingsPages, ChoosingRandomReturnsToTheMenuMusicAtOnce) {
    open();
    // Starts a track first, since without one the menu music would be playing anyway and the
    // return to it would prove nothing.
    chooseMusic("MUSIC 1");
    chooseMusic("RANDOM");
    EXPECT_EQ(game.audio->music(), menuMusic);
    EXPECT_EQ(saved().get(keys::musicChoice), tracksInTurn);
    EXPECT_EQ(saved().get(keys::lastTrackInTurn), 1);
}

TEST_F(SettingsPages, ReturningFromAPageLeavesNothingBehind) {
    open();
    // Counts the shown nodes of the whole stage. The count right after a page has closed must
    // equal the first one, so a page or button left behind would raise it.
    const auto countNodes = [] {
        int count = 0;
        director().stage().forEachShown([&count](Node&) { ++count; });
        return count;
    };
    const int atFirst = countNodes();
    for (const auto page : {buttons::help, buttons::credits}) {
        game.tap(page);
        game.tap(buttons::back);
        EXPECT_EQ(currentScene(), SceneNumber::settings);
        EXPECT_EQ(countNodes(), atFirst);
    }
}

TEST_F(SettingsPages, HelpScrollsToTheEndOfItsStoryWithNoTextOverAnother) {
    open();
    game.tap(buttons::help);
    game.screenshot("menu-help");
    ScrollView& list = *game.the<ScrollView>();

    // The lower edge of the text above, starting at the top of the content. If one text reaches
    // down to 900, the next may have its top at 900 but not at 901. This relies on the children
    // being listed from top to bottom.
    float ceiling = list.content()->height();
    for (const Node* child : list.content()->children()) {
        const auto* label = dynamic_cast<const Label*>(child);
        if (!label) continue;
        const Rect text = label->toParent().apply(label->layout().textArea);
        EXPECT_LE(text.top(), ceiling) << label->text();
        ceiling = text.y;
    }
    // The last text must end above the bottom of the content, or scrolling could not bring its end
    // into view.
    EXPECT_GT(ceiling, 0);

    for (int page = 2; page <= 4; ++page) {
        // Pages 2, 3 and 4 stand at about 33, 67 and 100 percent, so the last picture shows the
        // very end.
        list.jumpToPercent(100.f * static_cast<float>(page - 1) / 3);
        game.screenshot(fmt::format("menu-help-{}", page));
    }
}

TEST_F(SettingsPages, LinksOpenOnlineAndSayWhyNotOffline) {
    services().settings.storePageUrl = "https://example.org/app";
    services().settings.feedbackMailUrl = "mailto:team@example.org";
    services().settings.productSiteUrl = "https://example.org/gorvel";
    open();

    game.sandbox->setOnline(false);
    game.tap(rateUs);
    game.screenshot("menu-settings-offline");
    expectOfflinePopUp();
    // A tap that could open nothing must not count as a rating.
    EXPECT_FALSE(saved().get(keys::gameRated));
    game.tap(buttons::help);
    game.tap(feedback);
    expectOfflinePopUp();

    game.sandbox->setOnline(true);
    game.tap(feedback);
    // Help has to be left first, because the button for rating is on the settings page.
    game.pressBack();
    game.tap(rateUs);
    EXPECT_TRUE(saved().get(keys::gameRated));
    game.tap(buttons::credits);
    game.run(0.7s);
    game.screenshot("menu-credits");
    game.tapText("example.org/gorvel");
    // Three addresses in the order of the online taps, and none from the offline ones. The
    // feedback address is the configured one with an encoded subject added.
    EXPECT_THAT(game.device.openedUrls,
                ElementsAre("mailto:team@example.org?subject="
                            "Hello%20Gorvel%20team%20here%20is%20my%20feedback%20for%20the%20game.",
                            "https://example.org/app", "https://example.org/gorvel"));
}

TEST_F(SettingsPages, FeedbackOpensNothingInABuildWithoutAnAddress) {
    services().settings.feedbackMailUrl = "";
    open();
    game.tap(buttons::help);
    game.tap(feedback);
    EXPECT_THAT(game.device.openedUrls, IsEmpty());
}

TEST_F(SettingsPages, RateUsInABuildWithoutAStorePageLeavesTheGameUnrated) {
    services().settings.storePageUrl = "";
    open();
    game.tap(rateUs);
    EXPECT_THAT(game.device.openedUrls, IsEmpty());
    EXPECT_FALSE(saved().get(keys::gameRated));
}

}  // namespace
}  // namespace gorvel
