/*
 * Takes the application from launch to menu in simulated time, then through background, foreground
 * and messages from outside, and checks what is shown, played, saved and logged. Tests on a plain
 * Game use the sandbox's services, while those on the Shell fixture set expectations before the
 * step that should meet them. Settings and saved keys are likewise put in place before the launch
 * or step under test.
 */
#include "Classes/app/ActivtyIndicator.h"
#include "Classes/app/GVDataManager.h"
#include "Classes/app/StartUpScreens.h"
#include "Classes/matchui/GVGameUI.h"
#include "Classes/menu/GVMenuScene.h"
#include "Shell.h"
#include "driver/Match.h"
#include "driver/Online.h"

namespace gorvel {
namespace {

TEST(StartUp, LeadsThroughSplashAndLoadingScreenToTheMenuAndItsMusic) {
    Game game;
    services().settings.productSiteUrl = "https://gorvel.example";
    saved().set(keys::appliedMusicVolume, 0.25f);
    saved().set(keys::appliedSoundVolume, 0);
    game.launch();
    // The runs add up from the launch: at 2.9 s the splash is up, at 7.9 s the bar is near 39, at
    // 12.3 s it is full, and at 12.7 s the menu has come.
    game.run(2.9s);
    EXPECT_TRUE(game.shows("MenuLoadingScreen/plovna_mail_logo.jpg.png"));
    game.screenshot("app-splash");

    game.run(5s);
    const auto* loading = game.the<GVMenuLoadingScreen>();
    ASSERT_TRUE(loading);
    EXPECT_NEAR(loading->loadingBar->percent(), 39, 1);
    EXPECT_THAT(game.texts(), testing::Contains(testing::EndsWith("DISCLAIMERS AT https://gorvel.example")));
    game.screenshot("app-loading");

    game.run(4.4s);
    // The pointer taken above is used again, so the screen must still exist. A full bar with no
    // music yet is the last state before the menu.
    ASSERT_TRUE(game.the<GVMenuLoadingScreen>());
    EXPECT_EQ(loading->loadingBar->percent(), 100);
    EXPECT_EQ(game.audio->music(), "");

    game.run(0.4s);
    EXPECT_TRUE(game.the<GVMenuScene>());
    EXPECT_EQ(game.audio->music(), "Sounds/bg main.mp3");
    EXPECT_EQ(audio().musicVolume(), 0.25f);
    EXPECT_EQ(audio().effectsVolume(), 0);
}

TEST(StartUp, WithoutAWebsiteTheDisclaimerPointsNowhere) {
    Game game;
    services().settings.productSiteUrl = "";
    game.launch();
    // 12 s is late enough for the loading screen and still short of the menu, which comes between
    // 12.3 and 12.7 s.
    game.run(12s);
    EXPECT_THAT(game.texts(), testing::Contains(testing::EndsWith("FOR BETTER IDENTIFICATION.")));
    game.screenshot("app-loading-without-website");
}

TEST(StartUp, ForgetsWhereTheLastRunEnded) {
    const auto flags = {keys::isInGameScene, keys::calledAdScreen, keys::storePageCalled,
                        keys::isInLevelSelectionScene, keys::coconutPageCalled};
    Game game;
    for (const auto& flag : flags) saved().set(flag, true);
    setCurrentScene(SceneNumber::store);
    // The restart makes the flags come from the save folder, as they would after a run that ended
    // in the middle of something.
    game.restart();
    game.launch();
    // The splash still shows at 2.9 s, so 3.1 s is just after the change to the loading screen.
    game.run(3.1s);
    for (const auto& flag : flags) EXPECT_FALSE(saved().get(flag)) << flag.name.view();
    EXPECT_EQ(currentScene(), SceneNumber::loading);
}

TEST(StartUp, RefreshesALoggedInPlayersFriendList) {
    Game game;
    logIn(game);
    const std::string friends = saved().get(keys::friendIds);
    ASSERT_NE(friends, "");
    // A wrong list is planted after the login, so the right one can return only if starting up
    // fetches it again.
    saved().set(keys::friendIds, "99");
    game.openMenu();
    game.step();
    EXPECT_EQ(saved().get(keys::friendIds), friends);
}

TEST(StartUp, ScalesContentOnlyOnTheNarrowestFrames) {
    // The limit lies between widths 320 and 321: one pixel more and nothing is scaled.
    EXPECT_NEAR(GVApplication::contentScaleFor({320, 480}), 0.396040, 1e-6);
    for (const int width : {321, 768, 1536}) EXPECT_EQ(GVApplication::contentScaleFor({width, 1000}), 1);
}

TEST(StartUp, KeepsToAFrameInWhichEveryScreenShowsWhole) {
    // Frames keep a shape between 9:16 and 3:4. A 360x780 window is too tall and is cut to 640
    // high; a 1600x900 one is too wide and is cut to 675, three quarters of 900. A window between
    // the two, such as 682x1212, is used whole.
    const std::pair<Size, Size> windowsAndFrames[] = {
        {{768, 1212}, {768, 1212}}, {{682, 1212}, {682, 1212}}, {{768, 1024}, {768, 1024}},
        {{360, 780}, {360, 640}},   {{321, 8192}, {321, 570}},  {{1600, 900}, {675, 900}},
        {{8192, 428}, {321, 428}},
    };
    for (const auto& [window, frame] : windowsAndFrames) {
        EXPECT_EQ(GVApplication::frameWithin(window), frame);
        Stage stage(frame);
        director().setDesignSize(GVApplication::designSize);
        // The screen is measured in design units, not pixels, so even the 321x428 frame has to
        // reach these minimums.
        EXPECT_GE(screen().width, 681.75) << frame.width << "x" << frame.height;
        EXPECT_GE(screen().height, 1024) << frame.width << "x" << frame.height;
    }
}

using Launch = Shell;

TEST_F(Launch, InitialisesThePluginsInOrder) {
    // While this object is in scope, gMock ties each new expectation to the one before it, so the
    // right calls in another order fail too.
    const testing::InSequence inOrder;
    EXPECT_CALL(social, init());
    EXPECT_CALL(ads, init());
    EXPECT_CALL(purchases, init());
    EXPECT_CALL(analytics, init());
    game.launch();
}

TEST_F(Launch, FetchesFriendsOnlyForALoggedInPlayer) {
    for (const bool loggedIn : {false, true}) {
        saved().set(keys::loggedIn, loggedIn);
        // Expectations from both rounds stay on the mock, and gMock tries the newest first. The
        // second round's call therefore counts against its own expectation and not against the
        // first round's zero.
        EXPECT_CALL(social, fetchFriends()).Times(loggedIn ? 1 : 0);
        game.inFrame(GVSplashNgoScene::openLoadingScene);
    }
}

using Background = Shell;

TEST_F(Background, HoldsTimeAndMusicAndNeedsNoMatch) {
    bool fired = false;
    // The timer is due after 1 s of the layer's time. The 2 s in the background must not count, so
    // it fires only in the 1.1 s after the return.
    layer->after(1, [&] { fired = true; });
    audio().playMusic("Sounds/bg main.mp3");
    // The flag claims a match although none was built, so going to the background must not rely on
    // one being there.
    saved().set(keys::isInGameScene, true);

    game.enterBackground();
    game.run(2s);
    EXPECT_FALSE(fired);
    EXPECT_FALSE(audio().isMusicPlaying());

    game.enterForeground();
    game.run(1.1s);
    EXPECT_TRUE(fired);
    EXPECT_TRUE(audio().isMusicPlaying());
}

TEST(BackgroundInAMatch, PausesItUnlessThisRunHasOpenedAReviveVideo) {
    Game game;
    // The pause is read after the return, so it also has to outlast coming to the foreground.
    const auto pauses = [&] {
        game.enterBackground();
        game.enterForeground();
        return hub().gameScene->gameUI->isGamePaused;
    };
    skipLessons();
    startLevel(game, 0);
    saved().set(keys::calledAdScreen, true);
    EXPECT_FALSE(pauses());

    // calledAdScreen is a saved key, but a new launch clears it, so the same trip to the
    // background now pauses the match.
    game.restart();
    startLevel(game, 0);
    EXPECT_TRUE(pauses());
}

TEST(Foreground, UnblocksOnlyTheBareMenuAfterAnAbandonedLogin) {
    Game game;
    game.openMenu();
    ActivtyIndicator::activityIndicatorOnScene("PLEASE WAIT", hub().menuScene);
    // The login flag has to be cleared on return in each case, whether or not the indicator goes.
    const auto staysBlocked = [&](bool loginInProgress, SceneNumber scene) {
        saved().set(keys::loginInProgress, loginInProgress);
        setCurrentScene(scene);
        game.enterBackground();
        game.enterForeground();
        EXPECT_FALSE(saved().get(keys::loginInProgress));
        return game.showsText("PLEASE WAIT");
    };
    // The three cases share one indicator, so the case that removes it must come last.
    EXPECT_TRUE(staysBlocked(false, SceneNumber::menu));
    EXPECT_TRUE(staysBlocked(true, SceneNumber::settings));
    EXPECT_FALSE(staysBlocked(true, SceneNumber::menu));
}

TEST(Reminders, AreScheduledAndCancelledUnderTheSameIds) {
    Game game;
    // The matcher below wants exactly eight lines in this order, so whatever starting up has
    // logged must go first.
    game.log.clear();
    GVApplication::showLocalNotification();
    GVApplication::cancelAllLocalNotification();
    using testing::StartsWith;
    // Each id is scheduled once and cancelled once; a reminder cancelled under another id would
    // still go off.
    EXPECT_THAT(game.log, testing::ElementsAre(StartsWith("Notification 1 in 86400 s: Come back"),
                                               StartsWith("Notification 2 in 120 s: You're"),
                                               StartsWith("Notification 3 in 1140 s: Hurry"),
                                               StartsWith("Notification 4 in 259200 s: The"),
                                               "Notification 1 cancelled", "Notification 2 cancelled",
                                               "Notification 3 cancelled", "Notification 4 cancelled"));
}

TEST(JavaDeliveries, ReachOnlyAMenuThatIsOnScreen) {
    Game game;
    game.openMenu();
    JavaReceiver& receiver = *services().javaReceiver;
    // This refers to the hub's own queue, so the later checks see what the receiver has done
    // since.
    const auto& queue = hub().askALifeRequestVector;
    receiver.updateResponseId("Take this Life", "Ann", "id1", "response1");
    EXPECT_EQ(queue.size(), 1u);
    receiver.clearaskALifeRequestVector();
    receiver.setFaceBookReceivedIdNull();
    EXPECT_EQ(saved().get(keys::receivedRequestIds, "absent"), "");

    // The menu goes while the rebuilding of its list is still to come.
    receiver.addResponseInScrollView();
    game.inFrame([] { director().replaceScene(Scene::create(Layer::create())); });
    // With no menu on stage this message must not be queued, and the rebuilding asked for earlier
    // must not touch the menu that has gone. The second of running below gives such late work time
    // to show itself.
    receiver.updateResponseId("Take this Life", "Ann", "id2", "response2");
    receiver.addResponseInScrollView();
    EXPECT_TRUE(queue.empty());
    game.run(1s);
    EXPECT_TRUE(game.texts().empty());
}

}  // namespace
}  // namespace gorvel
