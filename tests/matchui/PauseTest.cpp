/*
 * Checks what a pause does to a running match and which ways lead out of it. A test builds its own
 * game, plays until an item is on the belts and then taps through the menus, reading the outcome
 * from the match, the saved values, the sound and the director. The director stands still while
 * the menu is open, so each way out has to set it going again.
 */
#include "MatchScreens.h"

namespace gorvel {
namespace {

TEST(Pause, HoldsAndHidesTheItemsHoweverItIsOpened) {
    const std::function<void(MatchScreens&)> ways[] = {
        [](MatchScreens& game) { game.tap(buttons::pause); },
        [](MatchScreens& game) { game.pressBack(); },
        [](MatchScreens& game) {
            game.enterBackground();
            game.enterForeground();
        },
        [](MatchScreens& game) {
            // Lets the countdown for an idle player run out, which opens the menu without a touch.
            match().gameLayer->idleCountdown = 1;
            game.run(1.7s);
        },
    };
    for (const auto& open : ways) {
        MatchScreens game;
        game.play();
        open(game);
        const GVItemSprite& item = *match().gameLayer->items.front();
        const Point place = item.position();

        // The menu is already open, so trying the ways again must neither add a second menu nor
        // report a second pause: reported() asks for exactly one event.
        for (const auto& again : {ways[0], ways[1], ways[2]}) again(game);
        game.run(5s);
        EXPECT_EQ(game.findAll(buttons::resume).size(), 1u);
        EXPECT_TRUE(game.reported({"Gameplay ", "Pause ", "Pause button"}));
        EXPECT_EQ(item.position(), place);
        EXPECT_FALSE(item.isVisible());
        EXPECT_FALSE(saved().get(keys::isInGameScene));
        EXPECT_TRUE(game.audio->effectsHeld) << "Back in the foreground, a bomb would tick under the menu";

        game.tap(buttons::resume);
        EXPECT_FALSE(game.audio->effectsHeld);
        // Resuming gives the idle player the full countdown again; in the last round it had run
        // out.
        EXPECT_EQ(match().gameLayer->idleCountdown, 20);
        game.run(0.2s);
        EXPECT_LT(item.y(), place.y);
        EXPECT_TRUE(item.isVisible());
        EXPECT_TRUE(saved().get(keys::isInGameScene));
        EXPECT_TRUE(match().gameManager->powerUpButton->isEnabled());
        game.tap(buttons::pause);
        EXPECT_TRUE(game.shows(buttons::resume));
    }
}

TEST(Pause, EndsTheGrabOfAFingerThatIsOnAnItem) {
    MatchScreens game;
    game.play();
    game.run(1s);
    const GVItemSprite& item = *match().gameLayer->items.front();
    game.press(screenCentre(item));
    ASSERT_TRUE(item.isHeld);
    game.pressBack();
    // The finger leaves the screen while the menu is open, so the item does not see an ordinary
    // end of its drag. A grab that outlived the pause would keep the next drag from moving it.
    game.lift();
    game.tap(buttons::resume);

    const int belt = item.beltIndex;
    // Away from the edge: belt 0 has a neighbour only on its right, and the other belts have one
    // on their left.
    game.drag(screenCentre(item), screenCentre(item) + Point(belt == 0 ? 120 : -120, 0));
    game.run(0.5s);
    EXPECT_NE(item.beltIndex, belt);
}

TEST(Pause, BringsBackABubbleThatTheMagnetPopped) {
    MatchScreens game;
    game.play(GameMode::timer);
    GVGameLayer& play = *match().gameLayer;
    // Makes the second item from now a bubble.
    play.bubbles.threshold = play.counter.itemsGenerated + 2;
    ASSERT_TRUE(game.runUntil([&] { return play.items.back()->isBubble; }, 6s));
    const GVItemSprite& bubble = *play.items.back();

    for (const char* button : {buttons::pause, buttons::resume}) game.tap(button);
    // Pausing hides the items and resuming shows them again, which must not uncover the picture
    // inside a whole bubble.
    EXPECT_EQ(bubble.opacity(), 0) << "An unbroken bubble shows only its skeleton";

    match().gameManager->magnetActive = true;
    ASSERT_TRUE(game.runUntil([&] { return bubble.tapsLeft == 0; }, 6s));
    for (const char* button : {buttons::pause, buttons::resume}) game.tap(button);
    // Once popped, the item has to come back with its own picture in full, although no finger
    // broke the bubble.
    EXPECT_TRUE(bubble.isVisible() && bubble.opacity() == 255);
}

TEST(Pause, CannotOpenBeneathTheCurtain) {
    MatchScreens game;
    game.play(GameMode::timer);
    // Turns null when the scene is destroyed, which is how the end of the test knows that the next
    // place has taken over.
    const Weak<GVGameScene> first = &match();
    // The change is due at one of these times.
    for (int second = 100; second < 200 && !saved().get(keys::environmentChanging); second += 10) {
        // Sets the clock one second short, so that the run below passes the time in question: 99
        // goes on to 100, then 109 to 110, until the change begins.
        match().gameLayer->playSeconds = second - 1;
        game.runUntil([] { return saved().get(keys::environmentChanging); }, 1s);
    }
    ASSERT_TRUE(first && saved().get(keys::environmentChanging));

    game.run(0.3s);
    game.tap(screenCentre(*match().gameUI->pauseButton));
    game.pressBack();
    game.enterBackground();
    game.enterForeground();
    // A pause here would stop the director in the middle of the change, and the old scene would
    // never go.
    EXPECT_FALSE(director().isPaused());
    game.run(2s);
    EXPECT_FALSE(first);
}

TEST(Pause, SwitchesMuteAndGoBackToTheChosenVolumes) {
    MatchScreens game;
    saved().set(keys::chosenSoundVolume, 0.4f);
    saved().set(keys::chosenMusicVolume, 0.7f);
    game.play();
    game.tap(buttons::pause);
    game.screenshot("matchui-pause");

    game.tap("GameScene/PauseScreen/Sound btn_Enable.PNG");
    EXPECT_EQ(audio().effectsVolume(), 0);
    // The sound switch leaves the music alone. It is still at 1, as the chosen 0.7 takes effect
    // only when the music is switched on again.
    EXPECT_EQ(audio().musicVolume(), 1);
    game.tap("GameScene/PauseScreen/Music btn_Enable.PNG");
    EXPECT_EQ(audio().musicVolume(), 0);
    EXPECT_TRUE(saved().get(keys::soundMuted) && saved().get(keys::musicMuted));

    game.tap(buttons::resume);
    // A second match starts with both still muted, so the switches have to show their other
    // picture there.
    game.play(GameMode::timer);
    game.tap(buttons::pause);
    EXPECT_FALSE(game.shows(buttons::map));
    game.screenshot("matchui-pause-run-muted");
    game.tap("GameScene/PauseScreen/Sound btn_Disable.PNG");
    game.tap("GameScene/PauseScreen/Music btn_Disable.PNG");
    EXPECT_EQ(audio().effectsVolume(), 0.4f);
    EXPECT_EQ(audio().musicVolume(), 0.7f);
    EXPECT_FALSE(saved().get(keys::soundMuted) || saved().get(keys::musicMuted));
}

TEST(Pause, EveryWayOutAsksFirstAndSetsTheDirectorGoing) {
    struct Case {
        const char* button;
        std::string label;
        // Of 5 lives, only a restart takes one.
        int livesLeft;
        std::function<bool(Game&)> hasArrived;
    };
    for (const Case& way : {
             Case{buttons::home, "Home", 5, [](Game& game) { return game.the<GVMenuScene>(); }},
             Case{buttons::map, "Map", 5, [](Game& game) { return game.the<GVLevelSelectionScene>(); }},
             Case{buttons::restart, "Retry", 4, [](Game&) { return !match().gameUI->isGamePaused; }},
         }) {
        SCOPED_TRACE(way.label);
        MatchScreens game;
        game.play();
        game.tap(buttons::pause);
        game.tap(way.button);
        game.screenshot("matchui-pause-ask-" + way.label);
        // The question lies over the menu, so a tap on the resume button beneath it must do
        // nothing.
        game.tap(buttons::resume);
        game.tap(buttons::no);
        EXPECT_TRUE(director().isPaused());
        EXPECT_EQ(game.lives(), 5);

        game.tap(way.button);
        // Looked up before the clicks, since the first one may take the button away.
        const Point yes = screenCentre(*game.find(buttons::yes));
        // Two clicks can arrive before the scene changes.
        game.inFrame([&] {
            // Only the restart is clicked twice, both times within one frame. It must still cost a
            // single life and leave 4, not 3.
            for (int click = 0; click < (way.livesLeft < 5 ? 2 : 1); ++click) {
                input().touchDown(yes);
                input().touchUp(yes);
            }
        });
        EXPECT_TRUE(way.hasArrived(game));
        EXPECT_FALSE(director().isPaused());
        EXPECT_EQ(game.lives(), way.livesLeft);
        EXPECT_TRUE(game.reported({"Game UI", "Pause", way.label}));
    }
}

TEST(Restart, TakesTheLastLifeAndThenLeadsToTheStore) {
    for (const char* way : {buttons::store, buttons::askAFriend}) {
        MatchScreens game;
        saved().set(keys::remainingLives, 1);
        game.play(GameMode::level, 7);
        for (const char* button : {buttons::pause, buttons::restart, buttons::yes}) game.tap(button);
        EXPECT_EQ(game.lives(), 0);
        EXPECT_EQ(playedLevel(), 7);
        game.run(4.2s);
        // The count-down is heard once for each start, so the second time proves that the level
        // began anew with the last life.
        EXPECT_EQ(game.timesHeard("Sounds/3.mp3"), 2);

        for (const char* button : {buttons::pause, buttons::restart}) game.tap(button);
        // With no life left there is nothing to confirm; the notice with its ways to the store
        // comes instead.
        EXPECT_FALSE(game.shows(buttons::yes));
        game.screenshot("matchui-no-energy");
        game.tap(buttons::cross);
        EXPECT_FALSE(game.shows(way));
        EXPECT_TRUE(director().isPaused());

        game.tap(buttons::restart);
        game.tap(way);
        // The director must be going again, or the change to the store would not run.
        EXPECT_FALSE(director().isPaused());
        game.run(1s);
        EXPECT_EQ(currentScene(), SceneNumber::store);
        EXPECT_EQ(game.lives(), 0);
    }
}

TEST(Restart, CountsALifeThatCameBackDuringTheMatch) {
    MatchScreens game;
    // Takes all five lives, so the one counted below can only have come back with time.
    hub().decreaseLife(5);
    game.play();
    game.tap(buttons::pause);
    // After 900 seconds one life is due. Nothing has counted it while the match was paused, so the
    // tap on restart has to.
    game.world.time += 900;
    game.tap(buttons::restart);
    EXPECT_EQ(game.lives(), 1);
    EXPECT_TRUE(game.shows(buttons::yes));
}

TEST(Restart, OfARunIsFreeAndBeginsWithTheRulesInTheFirstPlace) {
    MatchScreens game;
    saved().set(keys::remainingLives, 0);
    game.play(GameMode::endless);
    // Makes the run look like one that is moving on, so that the fetch below goes to place 4 and
    // not to the first.
    saved().set(keys::environmentChanging, true);
    saved().set(keys::runEnvironment, 4);
    game.inFrame([] { GVLevelManager::sharedManager()->fetchPlistfileForEndlesAndTimerMode(); });
    game.run(3s);
    EXPECT_TRUE(game.shows("GameScene/Places/Office/Background.png"));
    EXPECT_EQ(game.timesHeard("Sounds/3.mp3"), 1) << "A run that goes on has no count-down";

    // A run shows its rules before it begins again, hence the further tap on play.
    for (const char* button : {buttons::pause, buttons::restart, buttons::yes, buttons::play})
        game.tap(button);
    EXPECT_FALSE(director().isPaused());
    EXPECT_TRUE(game.shows("GameScene/Places/Home/Background.png"));
    EXPECT_EQ(saved().get(keys::runEnvironment), 0);
}

TEST(Restart, DuringSlowMotionBeginsAtTheLevelsOwnPace) {
    MatchScreens game;
    game.play(GameMode::level, 3);
    // A reference to the live values, which slow motion changes, while own is a copy from before
    // it. After the restart the same reference shows whether they were put back.
    const LevelEntry& level = *GVLevelManager::sharedManager();
    const LevelEntry own = level;
    game.tap(match().gameManager->powerUpButton);
    game.run(1.5s);
    game.tap(match().gameManager->powerUps[0]);
    game.run(1s);
    // Without this, the comparison at the end would also pass if the power-up had never worked.
    ASSERT_NE(level.speed, own.speed);

    for (const char* button : {buttons::pause, buttons::restart, buttons::yes}) game.tap(button);
    EXPECT_EQ(level.speed, own.speed);
    EXPECT_EQ(level.itemArrival, own.itemArrival);
}

}  // namespace
}  // namespace gorvel
