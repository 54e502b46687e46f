// On a disk that takes no more writes, the player is told once that progress cannot be saved, and
// again on quitting, when what was won since would be lost. Once there is space again, the next try
// saves it all, the message goes, and the game quits without a word.
#include "Classes/app/StartUpScreens.h"
#include "Classes/matchui/GVGameUI.h"
#include "Classes/menu/GVMenuScene.h"
#include "StoreGame.h"
#include "driver/Match.h"
#include "support/FullDisk.h"

namespace gorvel {
namespace {

constexpr std::string_view notSaved = "Your Progress Can't Be Saved! Please Free Up Some Space.";
constexpr std::string_view yes = "GameScene/Popups/Yes btn.PNG";
constexpr std::string_view resume = "GameScene/PauseScreen/Play_btn.PNG";

// Each FullDisk makes writes fail for as long as it lives, so the scopes in the tests mark when
// there is space. The store tries again by itself about once a second, which is why a test that
// wants the failure to last puts a new FullDisk in place before it runs the game on.
class FullDiskTest : public testing::Test {
protected:
    // Buys a heal power-up for 10 gold.
    void buy() {
        game.openTab("Powerups");
        // The cards stand in the order slow-mo, thunder, magnet, heal, so the last button is the
        // heal power-up's.
        game.tap(game.findAll(pictures::buy).back());
    }

    void quitFromTheStore() {
        game.leaveStore();
        game.pressBack();
        game.tap(yes);
    }

    // The one error that the store logs when it begins to fail.
    void expectSaveFailedOnce() {
        EXPECT_THAT(game.takeErrors(), testing::ElementsAre(testing::HasSubstr("cannot save progress")));
    }

    // Counts the messages, so that a second one on top of the first is noticed too.
    int messagesShown() const { return static_cast<int>(std::ranges::count(game.texts(), notSaved)); }

    void closeMessage() {
        game.tap(pictures::closePopUp);
        EXPECT_EQ(messagesShown(), 0);
    }

    // Starts a level, and pauses it to tell.
    const GVGameUI& tellDuringAMatch() {
        // The disk is full only until this returns, but nothing has been saved again by then. A
        // caller can wait for the next try, or fill the disk at once to prolong the failure. The
        // returned reference is good only while the match is on screen.
        skipLessons();
        startLevel(game, 0);
        const GVGameUI& hud = *game.the<GVGameUI>();
        const FullDisk full;
        usePowerUp(game, PowerUp::slowMo);
        EXPECT_TRUE(hud.isGamePaused);
        EXPECT_EQ(messagesShown(), 1);
        expectSaveFailedOnce();
        return hud;
    }

    void closeWindow() {
        game.inFrame([this] { game.application.applicationQuitRequested(); });
    }

    // Past the store's next try.
    void waitForTheNextSave() {
        // Needs a disk with space, or the line it looks for is not logged.
        game.run(1.1s);
        EXPECT_THAT(game.log, testing::Contains("progress is being saved again"));
    }

    StoreGame game;
};

TEST_F(FullDiskTest, TellsOnceWhileWritesFailAndAgainOnQuitting) {
    saved().set(keys::goldCoconuts, 100);
    game.launchInto("Powerups");
    {
        const FullDisk full;
        buy();
        EXPECT_EQ(messagesShown(), 1);
        expectSaveFailedOnce();
    }
    game.screenshot("store-not-saved");
    {
        const FullDisk full;
        // As its close button does, and nothing more.
        game.pressBack();
        EXPECT_EQ(messagesShown(), 0);
        EXPECT_EQ(currentScene(), SceneNumber::store);
        // This is still the same failure, so the second purchase brings no new message. It does
        // count in memory: 100 - 2 * 10 = 80 gold.
        buy();
        game.run(3s);
        EXPECT_EQ(messagesShown(), 0);
        EXPECT_EQ(game.gold(), 80);

        // The message takes the place of the end: the game waits behind it for as long as it is
        // open, and closing it lets the quit go through.
        quitFromTheStore();
        EXPECT_EQ(messagesShown(), 1);
        EXPECT_FALSE(game.shows(yes));
        game.run(3s);
        EXPECT_FALSE(director().hasEnded());
    }
    game.screenshot("menu-quit-not-saved");
    closeMessage();
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(FullDiskTest, SavesAllOnceThereIsSpaceAndThenQuitsAtOnce) {
    {
        const FullDisk full;
        game.launch();
        ASSERT_TRUE(game.runUntil([this] { return messagesShown() == 1; }, 10s));
        expectSaveFailedOnce();
        // Loading stands still behind the message, and goes on to the menu once the save has
        // succeeded.
        game.run(20s);
        EXPECT_TRUE(game.the<GVMenuLoadingScreen>());
    }
    game.screenshot("loading-not-saved");
    waitForTheNextSave();
    EXPECT_EQ(messagesShown(), 0);
    ASSERT_TRUE(game.runUntil([this] { return game.the<GVMenuScene>() != nullptr; }, 20s));

    game.pressBack();
    game.tap(yes);
    EXPECT_EQ(messagesShown(), 0);
    EXPECT_TRUE(director().hasEnded());

    game.restart();
    EXPECT_EQ(currentScene(), SceneNumber::menu);
    EXPECT_TRUE(saved().contains(keys::isInGameScene));
}

TEST_F(FullDiskTest, PausesAMatchToTellAndTellsAgainWhenTheWindowCloses) {
    const GVGameUI& hud = tellDuringAMatch();
    game.screenshot("match-not-saved");
    const FullDisk full;
    closeMessage();
    EXPECT_TRUE(hud.isGamePaused);

    // The first request to close the window brings the message back; a second one, with the
    // message still open, ends the game unsaved.
    closeWindow();
    EXPECT_EQ(messagesShown(), 1);
    EXPECT_FALSE(director().hasEnded());
    closeWindow();
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(FullDiskTest, HoldsTheCountDownWhileItTells) {
    skipLessons();
    openMatch(game, GameMode::level, 0);
    {
        const FullDisk full;
        // Any write would do here, as it is the failing save that brings the message. The
        // count-down is over within 5 seconds when nothing holds it, as the end of the test shows.
        game.inFrame([] { saved().set(keys::goldCoconuts, 0); });
        game.run(5s);
        EXPECT_EQ(messagesShown(), 1);
        EXPECT_FALSE(matchLayer().isPlaying());
        expectSaveFailedOnce();
    }
    closeMessage();
    EXPECT_TRUE(game.runUntil([] { return matchLayer().isPlaying(); }, 5s));
}

TEST_F(FullDiskTest, GoesOnceSavedAgainLeavingAMatchPausedAndLettingAQuitGoAhead) {
    const GVGameUI& hud = tellDuringAMatch();
    waitForTheNextSave();
    EXPECT_EQ(messagesShown(), 0);
    game.screenshot("match-saved-again");
    game.run(3s);
    EXPECT_TRUE(hud.isGamePaused);
    EXPECT_TRUE(director().isPaused());
    game.tap(resume);
    EXPECT_FALSE(director().isPaused());

    {
        const FullDisk full;
        // After a successful save, a new failure is told and logged afresh.
        game.inFrame([] { saved().set(keys::goldCoconuts, 0); });
        game.step();
        closeMessage();
        expectSaveFailedOnce();
        closeWindow();
        EXPECT_EQ(messagesShown(), 1);
    }
    EXPECT_FALSE(director().hasEnded());
    // Nobody closes the message this time: the save that succeeds takes it away and completes the
    // quit that was waiting.
    waitForTheNextSave();
    EXPECT_TRUE(director().hasEnded());
}

}  // namespace
}  // namespace gorvel
