/*
 * Finishes matches of different kinds and checks what the result screens show, save, report and
 * upload. In most tests finish brings up the result for a kind, a level, a score and a number of
 * mistakes, and run then lets the animations go on before the screen is read or tapped. Levels
 * count from zero, ten to an environment, while shared texts and uploads count from one. Values
 * that must survive a result are put into saved() beforehand and read back afterwards.
 */
#include "Classes/matchui/ResultRules.h"
#include "MatchScreens.h"
#include "driver/ScriptedServer.h"

namespace gorvel {
namespace {

const std::string newBest = resultPicture("New Best Score");

TEST(ResultRules, LaterLevelsOfAnEnvironmentForgiveFewerMistakes) {
    struct Case {
        int level, mostForThree, mostForTwo;
    };
    // The cases expect the last digit of the level to decide: 0 to 2 allow 3 and 6 mistakes, 3 to
    // 5 allow 2 and 4, and 6 to 9 allow 1 and 3. Levels such as 92 and 45 would fail a rule built
    // on the whole number.
    for (const auto& [level, three, two] :
         {Case{0, 3, 6}, {92, 3, 6}, {3, 2, 4}, {45, 2, 4}, {6, 1, 3}, {19, 1, 3}}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(starRating(level, three), 3);
        EXPECT_EQ(starRating(level, three + 1), 2);
        EXPECT_EQ(starRating(level, two), 2);
        EXPECT_EQ(starRating(level, two + 1), 1);
    }
}

TEST(Facts, FreezeTheMatchAndAreShownOnce) {
    MatchScreens game;
    game.play();
    const GVItemSprite& item = *match().gameLayer->items.front();
    const Point place = item.position();
    for (int call = 0; call < 2; ++call) {
        game.inFrame([] { match().gameOverScene->showGameOverFacts(ResultKind::youWin); });
    }
    // Neither the passing time, the back key, the pause button nor a trip to the background may
    // move the item. The director itself keeps running, so the freeze has to come from the match.
    game.run(2s);
    game.pressBack();
    game.tap(buttons::pause);
    game.enterBackground();
    game.enterForeground();
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(item.position(), place);
    EXPECT_EQ(game.findAll(buttons::skipFact).size(), 1u);
    EXPECT_THAT(game.texts(), Contains(testing::StartsWith("FACTS: ")));
    game.screenshot("matchui-fact");

    game.tap(buttons::skipFact);
    EXPECT_FALSE(game.shows(buttons::skipFact));
    EXPECT_TRUE(game.shows(buttons::next));
}

TEST(Win, CountsUpQuicklyPopsItsStarsInTurnAndOpensTheNextLevel) {
    MatchScreens game;
    game.finish(ResultKind::youWin, 4, 6450);
    game.run(0.1s);
    // After a tenth of a second the score label is still counting up, so the number is found once.
    // At half a second it has arrived, and the same number stands there twice.
    EXPECT_EQ(std::ranges::count(game.texts(), "6450"), 1) << "The best score alone";
    game.run(0.4s);
    EXPECT_EQ(std::ranges::count(game.texts(), "6450"), 2);
    // Stars are read at about 0.5, 1.25 and 2 seconds, when one, two and three of them must have
    // popped.
    for (int stars : {1, 2, 3}) {
        EXPECT_EQ(game.stars(), stars);
        game.run(0.75s);
    }
    EXPECT_FALSE(game.shows(newBest));
    EXPECT_EQ(game.timesHeard("Sounds/Winning.mp3"), 1);
    game.screenshot("matchui-won");

    EXPECT_EQ(saved().get(keys::bestScore(4)), 6450);
    EXPECT_EQ(saved().get(keys::starCount(4)), 3);
    EXPECT_TRUE(saved().get(keys::levelUnlocked(5)));
    EXPECT_EQ(saved().get(keys::topLevel), 5);

    game.tap(buttons::next);
    EXPECT_TRUE(game.the<GVLevelSelectionScene>());
    EXPECT_TRUE(game.reported({"Game UI", "Winning Screen", "Next"}));
    EXPECT_EQ(game.lives(), 5);
}

TEST(Win, KeepsTheBestScoreAndTheBestStarsEachForItself) {
    MatchScreens game;
    saved().set(keys::bestScore(0), 5000);
    saved().set(keys::starCount(0), 2);
    saved().set(keys::topLevel, 25);

    // Seven mistakes are one over the 6 that still give two stars on level 0, so this win has the
    // better score but fewer stars. The score replaces 5000 while the 2 saved stars stay.
    game.finish(ResultKind::youWin, 0, 12350, 7);
    game.run(2.5s);
    EXPECT_EQ(game.stars(), 1);
    EXPECT_TRUE(game.shows(newBest));
    EXPECT_EQ(saved().get(keys::starCount(0)), 2);
    game.screenshot("matchui-won-new-best");

    // An equal score is no new best and neither is a lower one. Both wins earn three stars, so the
    // saved stars still rise while the saved score stays.
    for (int score : {12350, 900}) {
        game.finish(ResultKind::youWin, 0, score);
        game.run(2.5s);
        EXPECT_FALSE(game.shows(newBest));
        EXPECT_TRUE(game.showsText("12350"));
    }
    EXPECT_EQ(saved().get(keys::bestScore(0)), 12350);
    EXPECT_EQ(saved().get(keys::starCount(0)), 3);
    EXPECT_EQ(saved().get(keys::topLevel), 25);
}

TEST(Win, IsUploadedOnlyWhenLoggedInSyncedAndOnline) {
    MatchScreens game;
    ScriptedServer server;
    // Three wins are each stopped by a different condition: the first is logged out, the second
    // has its first sync still due and the third is offline.
    game.finish(ResultKind::youWin, 3);
    logIn(game);
    game.finish(ResultKind::youWin, 3);
    saved().set(keys::firstSyncDue, false);
    game.sandbox->setOnline(false);
    game.finish(ResultKind::youWin, 3);
    game.step();
    EXPECT_THAT(server.requests("user.saveUserInfo"), IsEmpty());

    game.sandbox->setOnline(true);
    // Level 9 goes out as level_id 10. It allows one mistake for three stars and three for two, so
    // 2 mistakes are sent as two stars.
    game.finish(ResultKind::youWin, 9, 3100, 2);
    game.step();
    const auto scores = server.requests("score.save");
    const auto tops = server.requests("user.saveUserInfo");
    ASSERT_EQ(scores.size(), 1u);
    ASSERT_EQ(tops.size(), 1u);
    EXPECT_THAT(scores[0].target, testing::HasSubstr("&level_id=10&score=3100&star_count=2&"));
    EXPECT_THAT(tops[0].target,
                testing::EndsWith(
                    "&name=&current_level=10&coconut_count=&power_up_count=&methodName=user.saveUserInfo"));
}

TEST(Results, OfTheLastLevelOfferNoWayOnward) {
    MatchScreens game;
    // Level 99 is the last, so a loss offers no skipping and a win no next button, though the win
    // still raises the top level to 100.
    game.finish(ResultKind::gameOver, 99);
    EXPECT_FALSE(game.shows(buttons::skipLevel));
    game.screenshot("matchui-lost-last-level");

    game.finish(ResultKind::youWin, 99, 8800, 2);
    game.run(2.5s);
    EXPECT_FALSE(game.shows(buttons::next));
    EXPECT_EQ(saved().get(keys::topLevel), 100);
    game.screenshot("matchui-won-last-level");
}

TEST(Results, OfARunKeepItsOwnBestScoreAndTouchNoLevel) {
    MatchScreens game;
    saved().set(keys::timerHighScore, 100);
    game.finish(ResultKind::timesUp, 0, 300);
    game.run(1s);
    EXPECT_FALSE(game.shows(newBest));
    game.finish(ResultKind::yourScore, 0, 128450);
    game.run(7s);
    game.screenshot("matchui-run-over");
    EXPECT_EQ(game.stars(), 0);
    EXPECT_FALSE(game.shows(buttons::map) || game.shows(buttons::next));
    EXPECT_EQ(saved().get(keys::timerHighScore), 300);
    EXPECT_EQ(saved().get(keys::endlessHighScore), 128450);
    // Asking contains shows that nothing was written at all, since get also answers for a key that
    // was never set.
    EXPECT_FALSE(saved().contains(keys::bestScore(0)) || saved().contains(keys::starCount(0)));
    EXPECT_FALSE(saved().get(keys::levelUnlocked(1)));
}

TEST(Results, ReportEachWayOutUnderTheirOwnName) {
    struct Case {
        ResultKind kind;
        const char* button;
        std::string screen, label;
    };
    for (const auto& [kind, button, screen, label] : {
             Case{ResultKind::youWin, buttons::restart, "Winning Screen", "Restart"},
             Case{ResultKind::youWin, buttons::home, "Winning Screen", "Home"},
             Case{ResultKind::youWin, buttons::map, "Winning Screen", "Map"},
             Case{ResultKind::gameOver, buttons::restart, "Losing screen", "Retry"},
             Case{ResultKind::gameOver, buttons::map, "Losing screen", "Map"},
         }) {
        MatchScreens game;
        game.finish(kind);
        for (const char* tapped : {button, buttons::no, button, buttons::yes}) game.tap(tapped);
        EXPECT_FALSE(game.shows(buttons::details));
        EXPECT_TRUE(game.reported({"Game UI", screen, label})) << screen << " " << label;
        // A restart costs one life after a win as well as after a loss. The comparison is between
        // pointers and holds because the case stores the same constant.
        EXPECT_EQ(game.lives(), button == buttons::restart ? 4 : 5);
    }
}

TEST(Loss, GivesATipAndChangesNoProgress) {
    MatchScreens game;
    saved().set(keys::goldCoconuts, 1250);
    game.finish(ResultKind::gameOver, 23);
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"KEEP AN  EYE ON THE BIN'S HEALTH", "1250", "3"}));
    EXPECT_FALSE(saved().contains(keys::bestScore(23)) || saved().contains(keys::starCount(23)));
    EXPECT_FALSE(saved().get(keys::levelUnlocked(24)));
    game.screenshot("matchui-lost");

    game.openDetails();
    EXPECT_TRUE(game.showsText("PLAYED WELL"));
    game.screenshot("matchui-details-played-well");
    // The flag changes while the details are open, so the new tip shows that closing them reads it
    // afresh. The single losing sound shows that this does not count as a second loss.
    match().gameLayer->lostByBomb = true;
    game.tap(buttons::cross);
    EXPECT_TRUE(game.showsText("DIFFUSE THE BOMB ON TIME"));
    EXPECT_EQ(game.timesHeard("Sounds/Losing.mp3"), 1);
    game.screenshot("matchui-lost-to-bomb");
}

TEST(Details, InterruptTheCelebrationAndComeBackToAStillScreen) {
    MatchScreens game;
    game.finish(ResultKind::youWin, 0, 90000, 5);
    // These counts are set only after the result is up, so the details have to read them when they
    // open.
    saved().set(keys::rightPaperItems, 128);
    saved().set(keys::rightPlasticItems, 17);
    saved().set(keys::rightBioItems, 9);
    match().gameLayer->bins[1]->wrongItemCount = 3;
    match().gameLayer->lostPoints = 1650;

    // The first visit comes straight after the win, before the stars have popped. Closing must
    // show the full score and two stars, from 5 mistakes on level 0, at once and without a replay.
    for (int visit = 0; visit < 2; ++visit) {
        game.openDetails();
        game.run(2s);
        EXPECT_THAT(game.texts(), testing::IsSupersetOf({"128\n17\n9", "3\n0\n2", "POINTS LOST", "1650"}));
        EXPECT_FALSE(game.shows(buttons::next));
        game.screenshot("matchui-details");

        game.tap(buttons::cross);
        EXPECT_EQ(game.stars(), 2);
        EXPECT_EQ(std::ranges::count(game.texts(), "90000"), 2);
    }
    EXPECT_EQ(game.timesHeard("Sounds/Winning.mp3"), 1);
}

TEST(SkipLevel, NeedsFiveDiamondsAndTakesNone) {
    // Level 98 is the highest that still has a level after it. Five diamonds are enough to skip,
    // and all five remain.
    for (int level : {0, 98}) {
        MatchScreens game;
        saved().set(keys::diamondCoconuts, 5);
        game.finish(ResultKind::gameOver, level);
        game.tap(buttons::skipLevel);
        game.screenshot("matchui-skip-level");
        game.tap(buttons::yes);
        EXPECT_TRUE(game.the<GVLevelSelectionScene>());
        EXPECT_TRUE(saved().get(keys::levelUnlocked(level + 1)));
        EXPECT_EQ(saved().get(keys::topLevel), level + 1);
        EXPECT_EQ(saved().get(keys::diamondCoconuts), 5);
        EXPECT_TRUE(game.reported({"Game UI", "Losing screen", "Skip Lavel Success"}));
    }

    MatchScreens game;
    saved().set(keys::diamondCoconuts, 4);
    game.finish(ResultKind::gameOver);
    game.tap(buttons::skipLevel);
    game.screenshot("matchui-skip-level-no-diamonds");
    game.tap(buttons::store);
    game.run(1s);
    EXPECT_EQ(currentScene(), SceneNumber::store);
    EXPECT_FALSE(saved().get(keys::levelUnlocked(1)));
}

TEST(Sharing, HandsOverTheScoreOrSaysThatThereIsNoNetwork) {
    const std::string shares[] = {resultPicture("youWin/Google+ btn"), resultPicture("youWin/facebook btn")};
    const std::string invite = resultPicture("youWin/Invite to facebook");
    MatchScreens game;
    logIn(game);
    const auto expectShared = [&](const std::string& text) {
        for (const std::string& button : shares) {
            game.tap(button);
            game.run(0.5s);
            EXPECT_THAT(game.texts(), Contains(testing::HasSubstr(text)));
            answerSheet(game, "Share");
        }
    };
    game.finish(ResultKind::timesUp, 0, 300);
    expectShared("I have scored 300 in Gorvel in Timer Mode");
    // Level 37 lies in environment 37 / 10 = 3 and is the eighth level there, 7 + 1.
    game.finish(ResultKind::youWin, 37, 1250);
    expectShared("I have scored 1250 in Hospital Environment for Level 8");
    game.tap(invite);
    answerSheet(game, "Invite");

    game.sandbox->setOnline(false);
    for (const std::string& button : {shares[0], shares[1], invite}) {
        game.tap(button);
        EXPECT_TRUE(game.showsText("Check Your Internet Connection!"));
        game.screenshot("matchui-share-offline");
        game.tap("GameScene/PauseScreen/Cross_btn.PNG");
    }
}

}  // namespace
}  // namespace gorvel
