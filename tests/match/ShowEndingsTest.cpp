// A level won; a level lost, with each way out of the revive panel; and runs that move on.
#include "Classes/app/GVFacebookManager.h"
#include "Classes/matchui/GVGameOverScene.h"
#include "Show.h"
#include "driver/Online.h"

namespace gorvel {
namespace {

constexpr std::string_view revivePanel = "MenuScene/Revive/Revive.PNG";
constexpr std::string_view watchAd = "MenuScene/Revive/Watch Ad.PNG";
constexpr std::string_view pay = "MenuScene/Store/Store_Powerups/Buy btn.PNG";
constexpr std::string_view decline = "GameScene/Game Won & Lost screen/youWin/Cross_btn.PNG";
constexpr std::string_view closeNotice = "GameScene/PauseScreen/Cross_btn.PNG";

class ShowEndings : public Show {
protected:
    ShowEndings() { skipLessons(); }

    static GVGameOverScene& results() { return *hub().gameScene->gameOverScene; }

    // No item starts above its own bin, so doing nothing loses.
    void loseALevel() {
        startLevel(game, 1);
        // Only the clock runs here and no item is moved. The assertion leaves just this helper
        // when it fails, so a calling test would go on without the panel.
        ASSERT_TRUE(game.runUntil([this] { return game.shows(revivePanel); }, 30s));
        game.run(0.5s);
    }

    // Expects to be called straight after the tap or answer that buys the revive. Since
    // loseALevel() sorts nothing, the positive score awaited here has to come from items binned
    // after the revive, which shows that play really goes on.
    void expectRevived() {
        EXPECT_FALSE(game.shows(revivePanel));
        for (const GVBinSprite* bin : match().bins) EXPECT_GE(bin->health(), GVBinSprite::startingHealth);
        EXPECT_TRUE(player.playUntil([] { return match().score > 0; }, 20s));
    }

    void playIntoTheNextPlace(const std::string& name) {
        ASSERT_TRUE(player.playUntil([] { return match().playSeconds >= 12; }, 20s));
        shoot(name);
        ASSERT_TRUE(player.playUntil([] { return saved().get(keys::environmentChanging); }, 300s));
        // The player may still have a finger on an item when the change begins. The score is read
        // after the lift, so that it can be compared with what the next place shows.
        game.lift();
        const int score = match().score;
        film(name + "-curtain", 2, 0.35s);
        EXPECT_TRUE(game.showsText("Changing Environment..."));

        ASSERT_TRUE(game.runUntil([] { return GVLevelManager::sharedManager()->place() == 1; }, 2s));
        game.run(1.5s);
        EXPECT_FALSE(game.showsText("Changing Environment..."));
        EXPECT_TRUE(game.shows("GameScene/Places/School/Background.png"));
        EXPECT_TRUE(game.showsText(std::to_string(score)));
        // The score has to rise above the one carried over; a test for a positive score would
        // already pass on the old points.
        EXPECT_TRUE(player.playUntil([score] { return match().score > score; }, 20s));
        shoot(name + "-next-place");
    }
};

TEST_F(ShowEndings, FullBinsWinTheLevel) {
    startLevel(game, 0);
    ASSERT_TRUE(player.playUntil([] { return match().isOver; }, 180s));
    game.run(1s);
    for (const GVBinSprite* bin : match().bins) EXPECT_EQ(bin->health(), 100);
    EXPECT_TRUE(match().items.empty());
    EXPECT_TRUE(saved().get(keys::levelUnlocked(1)));
    shoot("won");

    // The results are reached only through a page that is left by nextButton, so the winner's flag
    // is read after that tap.
    game.run(5s);
    game.tap(nextButton);
    game.run(1s);
    EXPECT_TRUE(results().levelWon);
}

TEST_F(ShowEndings, CoconutsBuyOneReviveOnly) {
    // A revive costs 10, so 25 leaves 15. That would pay for a second one, so the missing panel at
    // the end comes from the limit of one revive and not from a lack of coconuts.
    saved().set(keys::goldCoconuts, 25);
    loseALevel();
    shoot("revive");
    game.tap(pay);
    EXPECT_EQ(saved().get(keys::goldCoconuts), 15);
    expectRevived();

    // With the finger up and only the clock running, the revived bins fail again by themselves.
    game.lift();
    ASSERT_TRUE(game.runUntil([] { return !match().isPlaying(); }, 30s));
    EXPECT_TRUE(match().isOver);
    EXPECT_FALSE(game.shows(revivePanel));
}

TEST_F(ShowEndings, AVideoRevivesForNothing) {
    loseALevel();
    game.tap(watchAd);
    answerSheet(game, "Watch");
    shoot("revived");
    expectRevived();
    EXPECT_GE(saved().get(keys::goldCoconuts), 3);
}

TEST_F(ShowEndings, ARefusedReviveLeavesThePanelToDecline) {
    // One coconut short of the price of 10.
    saved().set(keys::goldCoconuts, 9);
    loseALevel();
    // Taps a button of the revive panel, expects the notice, closes it and expects the match to be
    // still stopped. The waits of 1.2 seconds let the notice come and go before the text is looked
    // up.
    const auto expectNotice = [this](std::string_view button, std::string_view text, std::string_view name) {
        game.tap(button);
        game.run(1.2s);
        EXPECT_TRUE(game.showsText(text));
        shoot(name);
        game.tap(closeNotice);
        game.run(1.2s);
        EXPECT_FALSE(game.showsText(text));
        EXPECT_FALSE(match().isPlaying());
    };
    expectNotice(pay, "NOT ENOUGH COCONUT'S", "revive-not-enough");
    // Goes offline only now, so that the first refusal can come from nothing but the price.
    game.sandbox->setOnline(false);
    expectNotice(watchAd, messages::offline, "revive-offline");
    EXPECT_EQ(saved().get(keys::goldCoconuts), 9);

    game.tap(decline);
    game.run(1s);
    shoot("lost");
    game.run(2.5s);
    EXPECT_TRUE(results().isGameOverShown);
    EXPECT_FALSE(results().levelWon);
}

TEST_F(ShowEndings, ABombLeftAloneBlowsUpAndARevivalMendsTheBelt) {
    constexpr std::string_view damage = "GameScene/Conveyor Belt Damage.PNG";
    // Exactly the price of one revive.
    saved().set(keys::goldCoconuts, 10);
    startLevel(game, 5);
    ASSERT_TRUE(player.playUntil([] { return itemThat(&GVItemSprite::isBomb); }, 120s));
    // From here nobody taps the bomb, and it has to go off within 3 seconds: the one run below and
    // the two allowed after it.
    game.lift();
    game.run(1s);
    shoot("bomb-ticking");
    ASSERT_TRUE(game.runUntil([] { return match().lostByBomb; }, 2s));
    film("bomb-blast", 4, 0.2s);
    EXPECT_TRUE(game.shows(damage));

    game.run(1.5s);
    game.tap(pay);
    // The damage has to be gone in the very tap that pays, with no time run in between.
    EXPECT_FALSE(game.shows(damage));
    EXPECT_TRUE(match().isPlaying());
}

TEST_F(ShowEndings, AnEndlessRunMovesOn) {
    startRun(game, GameMode::endless);
    playIntoTheNextPlace("endless");
}

TEST_F(ShowEndings, ATimerRunMovesOnAndEndsWithItsClock) {
    startRun(game, GameMode::timer);
    playIntoTheNextPlace("timer");

    // Sorted items add time to the clock, so the player stops to let it run down.
    game.lift();
    ASSERT_TRUE(game.runUntil([] { return match().timeLeft < 20; }, 30s));
    game.run(0.3s);
    EXPECT_TRUE(game.showsText(std::to_string(match().timeLeft)));
    EXPECT_TRUE(game.shows("GameScene/Hud/Clock_iconPower.PNG"));
    shoot("timer-running-out");
    // Fewer than 20 seconds are left, so 20 are enough for the clock to reach its end.
    EXPECT_TRUE(game.runUntil([this] { return game.shows(revivePanel); }, 20s));
}

}  // namespace
}  // namespace gorvel
