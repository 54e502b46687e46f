// A damaged level file gets one clear message, and costs the player nothing.
#include "../map/MapFixture.h"
#include "Classes/menu/GVGameModeScene.h"
#include "driver/Match.h"

namespace gorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Ships broken copies of the level file to the running game and checks that each is refused with a
// message naming the fault. A test typically brings up a screen, ships a copy, takes the step that
// reads the file, and ends in expectOneMessage(). Each copy is made afresh from original, so
// faults do not add up from case to case.
class DamagedLevels : public MapFixture {
protected:
    void ship(std::string_view text) {
        game.folder.write(LevelFile::path, text);
        files().setSearchPaths({game.folder.path(), "IPADNormal"});
    }

    // Replaces the first such passage after the key.
    void damage(std::string_view key, std::string_view passage, std::string_view replacement) {
        // The key is sought with its tags, so Level does not stop at LevelButtonPosition. If the
        // key or passage is not there, find() gives npos and replace() throws, so an undamaged
        // file is never shipped unnoticed.
        std::string text = original;
        ship(text.replace(text.find(passage, text.find(fmt::format("<key>{}</key>", key))), passage.size(),
                          replacement));
    }

    // Takes the first entry out of the list that follows the passage after the key.
    void shorten(std::string_view key, std::string_view passage) {
        std::string text = original;
        const std::size_t list = text.find(passage, text.find(fmt::format("<key>{}</key>", key)));
        std::size_t first = text.find('<', list + passage.size());
        while (text.compare(first, 4, "<!--") == 0) first = text.find('<', text.find("-->", first));
        const std::string tag = text.substr(first + 1, text.find('>', first) - first - 1);
        // Entries may hold lists like their own: an item set is an array of arrays.
        std::size_t last = first + 1;
        // Follows the nesting of the entry's own tag. For an array that holds one array, depth
        // goes 1, 2, 1, 0, and the loop ends at the outer closing tag. The same word in plain text
        // leaves the depth alone.
        for (int depth = 1; depth > 0;) {
            last = text.find(tag, last + 1);
            depth += text[last - 1] == '<' ? 1 : text[last - 1] == '/' ? -1 : 0;
        }
        ship(text.erase(first, text.find('>', last) + 1 - first));
    }

    // The boxes are emptied as they are read, since a box left from one case would break the next
    // one's match for exactly one. Five lives means that nothing was spent, so no level may have
    // started before.
    void expectOneMessage(const std::string& fault) {
        EXPECT_THAT(std::exchange(game.device.messageBoxes, {}),
                    ElementsAre(testing::AllOf(HasSubstr("levelDetails.plist"), HasSubstr(fault))));
        EXPECT_THAT(game.takeErrors(), testing::Contains(HasSubstr(fault)));
        EXPECT_EQ(game.the<GVGameScene>(), nullptr);
        EXPECT_EQ(saved().get(keys::remainingLives), 5);
    }

    void openFirstLevelsPopUp() {
        reach(0);
        openMap();
        tapOnMap(button(0));
        game.run(1s);
    }

    const std::string original = *files().read(LevelFile::path);
};

TEST_F(DamagedLevels, PlayNamesTheEntryAndSpendsNoLife) {
    // The replacements keep the XML well formed, so the check of an entry must fail and not the
    // parser. An empty array followed by an Unused key leaves Level with no entries and gives its
    // real list to the other key. Closing and reopening the array after the first dict leaves an
    // item set of one instead of ten.
    struct Case {
        std::string_view key, passage, replacement;
        std::string fault;
    };
    // This file exists, so only a look at its content, not just at its path, can refuse it.
    const std::string notAPicture = game.folder.write("Belt.png", "not a picture");
    openFirstLevelsPopUp();
    for (const Case& c : std::initializer_list<Case>{
             {"Environment1", "Environment1", "Other", "Environment1 is missing"},
             {"Level", "<key>Speed", "<key>Pace", "Level[0]/Speed is missing"},
             {"Level", "<real>", "<real>-", "Level[0]/Speed must be above zero"},
             {"Level", "<false/>", "<string>no</string>", "Level[0]/binSwap must be true or false"},
             {"Level", "<integer>", "<integer>9", "Level[0]/NumberOfItems must be"},
             {"Level", "<integer>0", "<integer>10", "Level[0]/Environmentnumber must be"},
             {"Level", "<array>", "<array/><key>Unused</key><array>", "Level must be an array of 100"},
             {"facts", "<array>", "<array/><key>Unused</key><array>", "facts must be an array of 27"},
             {"BinNames", "paper", "glass", "Environments[0]/BinNames[1] must be paper, plastic or bio"},
             {"BinNames", "paper", "plastic", "Environments[0]/BinNames[1] must be unlike"},
             // The picker would look for an item of another type for ever.
             {"BinElements", ">paper<", ">plastic<", "BinElements[0][1][0]/ImageSetName must be unlike"},
             {"BinElements", "</dict>", "</dict></array><array>", "BinElements[0][0] must be an array of 10"},
             {"BinElements", "WaterBottle", "Nothing", "BinElements[0][0][0]/ImageName names a picture"},
             {"conveyorBeltImage", "GameScene/Places/Home/Belt.png", notAPicture,
              "Environments[0]/conveyorBeltImage names a picture"},
         }) {
        SCOPED_TRACE(c.fault);
        damage(c.key, c.passage, c.replacement);
        game.tap(playButton);
        game.run(0.5s);
        expectOneMessage(c.fault);
    }

    ship(original);
    game.tap(playButton);
    game.run(3s);
    game.tap(skipButton);
    EXPECT_NE(game.the<GVGameScene>(), nullptr);
    EXPECT_EQ(saved().get(keys::remainingLives), 4);
}

// The map and the match index every list by the counts that the game is built for.
TEST_F(DamagedLevels, AListShortOfTheGamesCountsKeepsTheMapShut) {
    struct Case {
        std::string_view key, passage;
        // Without one, the first entry after the passage goes.
        std::optional<std::string_view> replacement;
        std::string fault;
    };
    // The menu is opened once: a refused openMap() has to leave it in place for the next case.
    game.openMenu();
    for (const Case& c : std::initializer_list<Case>{
             {"NumberOfLevels", ">100<", ">99<", "Environment1/NumberOfLevels must be 100"},
             {"NumberOfBillBoard", ">10<", ">9<", "Environment1/NumberOfBillBoard must be 10"},
             {"LevelButtonPosition", "<array>", {}, "LevelButtonPosition must be an array of 100"},
             {"gatePositions", "<array>", {}, "gatePositions must be an array of 9"},
             {"billBoardPosition", "<array>", {}, "billBoardPosition must be an array of 10"},
             {"tips", "<array>", {}, "tips must be an array of 15"},
             {"facts", "<array>", {}, "facts must be an array of 27"},
             {"BinElements", "<array>", {}, "BinElements must be an array of 10"},
             {"BinElements", "<!-- Home -->", {}, "BinElements[0][2] is missing"},
             {"Environments", "<array>", {}, "Environments must be an array of 10"},
             {"Level", "<array>", {}, "Level must be an array of 100"},
         }) {
        SCOPED_TRACE(c.fault);
        // Empty braces in the table are nullopt, not an empty text, and lead to shorten().
        // LevelButtonPosition then holds 99 entries where 100 are needed.
        if (c.replacement) {
            damage(c.key, c.passage, *c.replacement);
        } else {
            shorten(c.key, c.passage);
        }
        openMap();
        expectOneMessage(c.fault);
        EXPECT_EQ(map(), nullptr);
        EXPECT_NE(game.the<GVGameModeScene>(), nullptr);
    }
}

// The file is still good at the tap on play and breaks while the splash is up. Skipping the splash
// must therefore read it again before a life is taken.
TEST_F(DamagedLevels, AFileCutShortUnderTheSplashSpendsNoLife) {
    openFirstLevelsPopUp();
    game.tap(playButton);
    game.run(3s);
    ship(original.substr(0, original.size() / 2));
    game.tap(skipButton);
    expectOneMessage("at byte");
}

TEST_F(DamagedLevels, AMissingFileStartsNoRun) {
    game.openMenu();
    hub().gameMode = GameMode::endless;
    files().setSearchPaths({});
    game.inFrame(
        [] { EXPECT_FALSE(GVLevelManager::sharedManager()->fetchPlistfileForEndlesAndTimerMode()); });
    expectOneMessage("the file is missing");
}

TEST_F(DamagedLevels, ARunWhoseNextPlaceIsDamagedIsNotLeftBehindTheCurtain) {
    skipLessons();
    startRun(game, GameMode::timer);
    // The run has already started from the good file, so the damage first matters when the next
    // place is loaded.
    damage("Environments", "School/Stripe", "School/Nothing");
    // Each round sets the clock one second before a multiple of ten and plays that second, until
    // the change of place begins. This spares the test the minutes of play in between.
    for (int second = 120; second <= 190 && !saved().get(keys::environmentChanging); second += 10) {
        matchLayer().playSeconds = second - 1;
        game.run(1s);
    }
    game.run(2s);
    expectOneMessage("Environments[1]/conveyorBeltLine");
    EXPECT_NE(game.the<GVGameModeScene>(), nullptr);
}

}  // namespace
}  // namespace gorvel
