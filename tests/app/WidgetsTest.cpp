/*
 * Puts buttons and busy indicators on the Shell fixture's layer and reads back the texts, pictures
 * and sizes that result. Several calls are made out of turn on purpose, such as an update before
 * anything was added or a second removal, because the widgets have to put up with them.
 */
#include "Classes/app/ActivtyIndicator.h"
#include "Classes/app/GVUIButton.h"
#include "Classes/app/Keys.h"
#include "Classes/app/Widgets.h"
#include "Shell.h"

namespace gorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

class Widgets : public Shell {
protected:
    GVLevelSelectionButton* newButton(MenuItem::Callback onClick = {}) {
        return addButton(layer, closeButton, "", screen().centre(), std::move(onClick));
    }
};

TEST_F(Widgets, AHostHasOneBusyIndicatorWhichBlocksItsButtons) {
    int clicks = 0;
    newButton([&] { ++clicks; });
    ActivtyIndicator::activityIndicatorOnScene("first", layer);
    // A second indicator on the same host takes the place of the first, so just one text is left.
    ActivtyIndicator::activityIndicatorOnScene("PLEASE WAIT", layer);
    EXPECT_THAT(game.texts(), ElementsAre("PLEASE WAIT"));
    // Neither null nor the scene is this indicator's host, so both calls leave it and its blocking
    // alone. Only naming the layer removes it.
    ActivtyIndicator::PopIfActiveFromScene(nullptr);
    ActivtyIndicator::PopIfActiveFromScene(director().runningScene());
    game.tap(closeButton);
    EXPECT_EQ(clicks, 0);

    ActivtyIndicator::PopIfActiveFromScene(layer);
    game.tap(closeButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, WithoutAHostTheIndicatorGoesOnTheScene) {
    bool cancelled = false;
    auto* indicator =
        ActivtyIndicator::activityIndicatorOnScene("", nullptr, [&](auto*) { cancelled = true; });
    EXPECT_TRUE(ActivtyIndicator::isActivityIndicatorOnScene());
    // Cancelling has two effects, both checked: the callback runs and the block is lifted.
    indicator->Cancel();
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(isBlocked());
}

TEST_F(Widgets, ARewardShowsDiamondsOnlyWhenItHasAny) {
    constexpr std::string_view diamond = "MenuScene/Store/Diamond icon single.PNG";
    // The last argument is the number of diamonds. At 0 both the number and the icon are left out,
    // so "3" is the only text.
    newButton()->addTreasureLabel(1, 3, 0);
    EXPECT_THAT(game.texts(), ElementsAre("3"));
    EXPECT_FALSE(game.shows(diamond));

    GVLevelSelectionButton* lastDay = newButton();
    lastDay->addTreasureLabel(7, 20, 4);
    // The first button is still on the layer, so its 3 leads this list.
    EXPECT_THAT(game.texts(), ElementsAre("3", "20", "4"));
    EXPECT_TRUE(game.shows(diamond));

    lastDay->dailyRewardNotify();
    game.run(0.2s);
    // The notice changes the button's scale over time, and stopping it has to restore exactly 1,
    // not the size reached so far.
    EXPECT_GT(lastDay->scaleX(), 1);
    lastDay->stopWarning();
    game.run(0.2s);
    EXPECT_EQ(lastDay->scaleX(), 1);
}

TEST_F(Widgets, ABillboardCutsNamesBetweenCharactersAndShowsOneLeaderAtATime) {
    saved().set(keys::environmentScore(2), 77);
    GVLevelSelectionButton* board = newButton();
    // No details have been added yet, so this update must show nothing.
    board->updateLeaderBoardDetails("too early", 1, "1");
    board->addConnectingLabel();
    board->removeConnectingLabel();
    board->removeConnectingLabel();
    EXPECT_TRUE(game.texts().empty());

    // The é is the twelfth character and takes two bytes in UTF-8, so a cut after 12 bytes would
    // leave half of it. Adding keeps eleven characters and two dots; updating keeps nine and three
    // dots.
    board->addLeaderBoardDetails("Maximiliansé", 3, 900, "11");
    EXPECT_THAT(game.texts(), IsSupersetOf({"Maximilians..", "900", "77"}));
    board->updateLeaderBoardDetails("Maximiliansé", 800, "12");
    EXPECT_THAT(game.texts(), IsSupersetOf({"Maximilia...", "800", "77"}));
    EXPECT_EQ(game.findAll("GameScene/MapBackGround/photo_mask.png").size(), 1u);
    // The picture requests go out in the next step. Both ids are asked for, although the second
    // leader has already replaced the first.
    game.step();
    EXPECT_THAT(sent(ScriptedServer::pictures),
                ElementsAre(HasSubstr("/11/picture?"), HasSubstr("/12/picture?")));
}

TEST_F(Widgets, ALevelsStarsLightFromTheLeft) {
    auto* button = layer->add(GVUIButton::create(closeButton, ""), screen().centre());
    const std::size_t bare = button->children().size();
    // A count of 4 is beyond the last star and lights none, just like 0.
    const std::pair<int, const char*> cases[] = {{0, "---"}, {1, "*--"}, {2, "**-"}, {3, "***"}, {4, "---"}};
    for (const auto& [count, expected] : cases) {
        button->addStars(count);
        std::string lit;
        for (const Sprite* star : {button->leftStar, button->middleStar, button->rightStar}) {
            lit += star->picture().ends_with("star_enabled.png") ? '*' : '-';
        }
        EXPECT_EQ(lit, expected);
        // Star centres lie 8/7 of a star's width apart, so stars 70 wide have gaps of 10.
        EXPECT_FLOAT_EQ(button->middleStar->x() - button->leftStar->x(), button->leftStar->width() * 8 / 7);
        button->removeStar();
        // Removing the stars must leave no child behind, or each round would pile more onto the
        // button.
        EXPECT_EQ(button->children().size(), bare);
    }
}

}  // namespace
}  // namespace gorvel
