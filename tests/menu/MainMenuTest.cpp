/*
 * Plays the main menu in a simulated game and checks it by what a player would notice: pictures,
 * texts, sounds, opened addresses and the current scene. The tests open the menu, act on it with
 * taps, keys, tilts or the passing of time, and then read the screen, the saved keys or what the
 * device and the audio recorded. Connection, clock and disk are changed from outside while the
 * menu is up, so its reactions are tested without leaving it. Animations are given their time by
 * an explicit run before they are judged.
 */
#include "MenuTest.h"
#include "support/FullDisk.h"

namespace gorvel {
namespace {

constexpr std::string_view title = "MenuScene/MainScene/Gorvel.png";
constexpr std::string_view invite = "MenuScene/MainScene/facebook_Invite.png";
constexpr std::string_view fanPage = "MenuScene/MainScene/Fan logo.png";
constexpr std::string_view leaderboard = "MenuScene/MainScene/Leaderboard_Icon.png";
constexpr std::string_view achievements = "MenuScene/MainScene/Achievement btn.png";
constexpr std::string_view quitQuestion = "ARE YOU SURE YOU WANT TO QUIT ?";
constexpr std::string_view yes = "GameScene/Popups/Yes btn.PNG";
constexpr std::string_view no = "GameScene/Popups/No btn.PNG";
constexpr std::string_view notSavedText = "Your Progress Can't Be Saved! Please Free Up Some Space.";

using MainMenu = MenuTest;

TEST_F(MainMenu, OffersInvitingOnlyToALoggedInPlayer) {
    game.openMenu();
    game.run(1s);
    game.screenshot("menu-main");
    EXPECT_FALSE(game.shows(invite));
    // The invite picture cannot be found while it is hidden, so its place is reckoned from the
    // log-in button. The same point is tapped before and after the login: silence the first time
    // means something because the second tap opens the invitation.
    const Point invitePlace = screenCentre(*game.find(buttons::logIn)) - Point(0, 95);
    game.tap(invitePlace);
    EXPECT_THAT(game.audio->effects, IsEmpty());

    game.tap(buttons::logIn);
    answerSheet(game, "Log in");
    game.run(4.3s);
    game.screenshot("menu-main-logged-in");
    ASSERT_TRUE(game.shows(invite));
    game.tap(invitePlace);
    EXPECT_TRUE(game.showsText("Invite friends"));
}

TEST_F(MainMenu, OnlineButtonsActOnlyOnline) {
    services().settings.fanPageUrl = "https://example.org/fans";
    game.openMenu();

    game.sandbox->setOnline(false);
    // The offline taps are recorded as events although nothing opens, and in this order, which the
    // expectation below repeats. Each round must also close its pop-up, or the next button could
    // not be reached.
    for (const auto button : {fanPage, leaderboard, achievements, buttons::logIn}) {
        game.tap(button);
        game.screenshot("menu-offline");
        expectOfflinePopUp();
    }
    EXPECT_THAT(game.device.openedUrls, IsEmpty());
    EXPECT_THAT(analyticsEvents(game), ElementsAre(menuEvent("Fanpage"), menuEvent("Leaderboard"),
                                                   menuEvent("Achievement"), menuEvent("FBLogin")));

    game.sandbox->setOnline(true);
    game.tap(fanPage);
    EXPECT_THAT(game.device.openedUrls, ElementsAre("https://example.org/fans"));
    game.tap(leaderboard);
    EXPECT_TRUE(game.showsText("Leaderboard"));
    game.pressBack();
    game.tap(achievements);
    EXPECT_TRUE(game.showsText("Achievements"));
}

TEST_F(MainMenu, TiltMovesTheTitleAndEndsItsPulse) {
    game.openMenu();
    // A reference, so the readings below follow the title as it moves. Its home must be read
    // before the first tilt.
    const Node& logo = *game.find(title);
    const float home = logo.x();
    const auto tilt = [&](float x) {
        game.inFrame([x] { input().accelerated({.x = x}); });
        game.run(0.6s);
    };

    game.run(1s);
    EXPECT_NEAR(logo.scaleX(), 1.1, 0.01);
    // Half a unit of tilt shifts the title by 40 from its home, and a level device brings it back
    // exactly. The pulse seen above, near 1.1 times the size, must not start again afterwards.
    tilt(0.5);
    EXPECT_FLOAT_EQ(logo.x(), home + 40);
    tilt(0);
    EXPECT_FLOAT_EQ(logo.x(), home);
    EXPECT_FALSE(logo.hasActions());
}

TEST_F(MainMenu, LivesComeBackWhileItIsShown) {
    game.openMenu();
    hub().decreaseLife(2);
    // The clock jumps by 900 seconds without any frames. The short run after it gives the open
    // menu a chance to notice and to save the new count.
    game.world.time += 900;
    game.run(1.1s);
    EXPECT_EQ(saved().get(keys::remainingLives), 4);
}

TEST_F(MainMenu, RestartsItsMusicOnlyAfterAMatch) {
    game.openMenu();
    // A track that is not the menu's own, so that a restart of the menu music on returning would
    // be heard.
    audio().playMusic("Sounds/bg 1.mp3");
    game.tap(buttons::play);
    game.pressBack();
    EXPECT_EQ(game.audio->music(), "Sounds/bg 1.mp3");

    game.tap(buttons::play);
    // No match is played here. Clearing this flag is enough to make the menu start its own track
    // on return, and the menu then sets the flag again.
    saved().set(keys::menuMusicPlaying, false);
    game.pressBack();
    EXPECT_EQ(game.audio->music(), "Sounds/bg main.mp3");
    EXPECT_TRUE(saved().get(keys::menuMusicPlaying));
}

TEST_F(MainMenu, OpensTheStoreWhenAnotherScreenAskedForIt) {
    game.openMenu();
    for (const auto& request : {keys::storePageCalled, keys::coconutPageCalled}) {
        saved().set(request, true);
        // Forgets the sounds of the round before, which would otherwise be counted with the click
        // expected below.
        game.audio->effects.clear();
        // A new menu scene is asked for, yet the store is what ends up current. The request is
        // cleared on the way, so it is answered once and does not lead back to the store later.
        game.inFrame([] { director().replaceScene(GVMenuScene::createScene()); });
        EXPECT_EQ(currentScene(), SceneNumber::store);
        EXPECT_FALSE(saved().get(keys::isInMenuScene));
        EXPECT_FALSE(saved().get(request));
        // The one click is that of the tab which opens.
        EXPECT_EQ(game.audio->effects.size(), 1U);
    }
}

TEST_F(MainMenu, AButtonHeldDownAsAPopUpOpensDoesNotFire) {
    game.openMenu();
    game.press(screenCentre(*game.find(buttons::store)));
    // The finger is still down on the store button when the back key brings up the question about
    // quitting. Lifting it afterwards must not count as a tap on the button.
    game.pressBack();
    game.lift();
    EXPECT_EQ(currentScene(), SceneNumber::menu);
}

TEST_F(MainMenu, PopUpsStillBlockItOnceALoginHasTakenTheBusyIndicatorAway) {
    game.openMenu();
    // Marks a login as under way and sends the game to the background and back, after which a tap
    // on the store must still find the pop-up in its way. It leaves the pop-up open, so the caller
    // can check that it is still there.
    const auto expectBlocked = [&] {
        saved().set(keys::loginInProgress, true);
        game.enterBackground();
        game.enterForeground();
        game.tap(buttons::store);
        EXPECT_EQ(currentScene(), SceneNumber::menu);
    };
    game.sandbox->setOnline(false);
    game.tap(buttons::logIn);
    expectBlocked();
    expectOfflinePopUp();

    game.pressBack();
    expectBlocked();
}

TEST_F(MainMenu, ALoginThatComesToNothingLeavesTheBackKeyToLaterPopUps) {
    game.openMenu();
    // Two ways for a login to end without a player: the sheet is cancelled, or the connection is
    // lost while the sheet is open and the player agrees too late.
    const std::function<void()> endings[] = {
        [&] { answerSheet(game, "Cancel"); },
        [&] {
            game.sandbox->setOnline(false);
            answerSheet(game, "Log in");
        },
    };
    for (const auto& ending : endings) {
        // The round before ended offline, where the log-in button would show the offline message
        // and no sheet.
        game.sandbox->setOnline(true);
        game.tap(buttons::logIn);
        ending();
        EXPECT_FALSE(saved().get(keys::loginInProgress));

        game.sandbox->setOnline(false);
        game.tap(leaderboard);
        // One press has to close the leaderboard's message and do nothing else. If the login still
        // held on to the key, the message would stay or the quit question would appear.
        game.pressBack();
        EXPECT_FALSE(game.showsText(quitQuestion));
        EXPECT_FALSE(game.showsText(offlineText));
    }
}

TEST_F(MainMenu, BackClosesAMessageAndDoesNothingMore) {
    game.openMenu();
    // Kept to compare addresses later: the same scene object must still be there, not a fresh menu
    // that looks alike.
    const GVMenuScene* menu = game.the<GVMenuScene>();
    std::optional<FullDisk> full;
    const std::pair<std::string_view, std::function<void()>> messages[] = {
        {offlineText, [&] { game.tap(leaderboard); }},
        {notSavedText,
         [&] {
             // The disk has to be full before the value is set, so that saving it fails and the
             // message comes up.
             full.emplace();
             game.inFrame([] { saved().set(keys::goldCoconuts, 0); });
             game.step();
         }},
    };
    game.sandbox->setOnline(false);
    for (const auto& [text, show] : messages) {
        show();
        ASSERT_TRUE(game.showsText(text));
        game.audio->effects.clear();
        game.pressBack();
        EXPECT_FALSE(game.showsText(text));
        EXPECT_FALSE(game.showsText(quitQuestion));
        EXPECT_THAT(game.audio->effects, ElementsAre("Sounds/Click.mp3"));
        EXPECT_EQ(game.the<GVMenuScene>(), menu);
        EXPECT_EQ(currentScene(), SceneNumber::menu);

        // Destroys the full disk of the second round. In the first round the optional is empty and
        // this does nothing.
        full.reset();
        game.screenshot("menu-message-closed");
        // With the message gone the key has its usual meaning again and asks about quitting.
        game.pressBack();
        EXPECT_TRUE(game.showsText(quitQuestion));
        game.tap(no);
    }
    EXPECT_THAT(game.takeErrors(), ElementsAre(testing::HasSubstr("cannot save progress")));
}

TEST_F(MainMenu, BackKeyLeadsFromEveryPageToQuitting) {
    game.openMenu();
    for (const auto button : {buttons::play, buttons::store}) {
        game.tap(button);
        EXPECT_NE(currentScene(), SceneNumber::menu);
        game.pressBack();
        EXPECT_EQ(currentScene(), SceneNumber::menu);
    }

    openSettings();
    for (const auto page : {buttons::help, buttons::credits}) {
        game.tap(page);
        EXPECT_FALSE(game.shows(page));
        game.pressBack();
        EXPECT_EQ(currentScene(), SceneNumber::settings);
    }
    game.pressBack();
    EXPECT_FALSE(game.shows(buttons::help));

    // The first press asks the question. The second must neither stack another one on top nor take
    // it away, so exactly one Yes button is found.
    game.pressBack();
    game.pressBack();
    game.screenshot("menu-quit");
    EXPECT_EQ(game.findAll(yes).size(), 1U);
    game.tap(buttons::play);
    EXPECT_EQ(currentScene(), SceneNumber::menu);
    game.tap(no);
    EXPECT_FALSE(game.showsText(quitQuestion));

    game.pressBack();
    // A finger that comes down on Yes but is drawn away before it lifts does not quit. The tap
    // that follows does.
    game.drag(screenCentre(*game.find(yes)), screen().centre());
    EXPECT_FALSE(director().hasEnded());
    game.tap(yes);
    EXPECT_TRUE(director().hasEnded());
}

}  // namespace
}  // namespace gorvel
