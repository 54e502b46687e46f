// Whatever the game asks for is there. Names that the code puts together are checked wherever a test
// reaches them, since a file or an animation that is missing fails any test.
#include <regex>
#include <set>

#include "Classes/app/AdviceSplash.h"
#include "driver/Match.h"

namespace gorvel {
namespace {

TEST(Assets, ThatTheCodeNamesInFullExist) {
    const Stage stage;
    // Takes a quoted path in one of these folders that ends in an extension of 3 to 5 characters.
    // Braces are excluded, so a pattern such as "GameScene/{}.png" is passed over, as its full
    // name is known only at run time.
    const std::regex file(R"re("((?:GameScene|Menu\w+|Sounds|fonts|starScoreMeter)/[^"{}]+\.\w{3,5})")re");
    const std::regex skeleton(R"re("((?:Animation|Shred|monsterAnimation)/[^"{}]+)")re");
    int named = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GORVEL_SOURCES)) {
        std::ifstream source(entry.path());
        // Directories are listed too, and the test for a regular file keeps them from being read.
        for (std::string line; entry.is_regular_file() && std::getline(source, line);) {
            std::smatch match;
            // One line can name several files, so the search goes on in what follows each match.
            for (std::string rest = line; std::regex_search(rest, match, file);
                 rest = match.suffix(), ++named) {
                EXPECT_TRUE(files().exists(match.str(1))) << match[1] << " in " << entry.path();
            }
            // Creating the skeleton is the check itself. Only the first one on a line is tried.
            if (std::regex_search(line, match, skeleton)) SkeletonNode::create(match.str(1), 1);
        }
    }
    // A wrong source folder or a pattern that matches nothing would otherwise pass without
    // checking a file.
    EXPECT_GT(named, 100);
}

TEST(Assets, HoldEveryPlacesPicturesAndItsMonkeysMoves) {
    const Stage stage;
    const auto file = LevelFile::read();
    ASSERT_TRUE(file);
    for (int place = 0; place < environmentCount; ++place) {
        EXPECT_TRUE(file->loadPictures(place));
        auto* dispatcher = GVConveyorSprite::create(file->environments[place].dispatcherImage);
        // Places count from 0 but the monkeys' numbers from 1.
        dispatcher->addMonkeyAnimation(place + 1);
        dispatcher->makeMonkeyPick(place + 1);
        dispatcher->makeMonkeyClap(place + 1);
        dispatcher->makeMonkeyCry(place + 1);
    }
}

TEST(TheLevelFile, GivesEachPlaceItemsOfItsOwn) {
    const Stage stage;
    const LevelFile file = *LevelFile::read();
    std::map<std::string, int> setsWith;
    std::vector<std::set<std::string>> sets;
    for (const ItemSet& set : file.itemSets) {
        auto& images = sets.emplace_back();
        for (const auto& list : set) {
            // insert() reports true only for the first use of an image within a set, so setsWith
            // counts sets and not entries. An image listed twice in one set and once in another
            // counts 2.
            for (const ItemEntry& item : list) setsWith[item.image] += images.insert(item.image).second;
        }
    }
    EXPECT_GE(setsWith.size(), 150U);
    for (const auto& images : sets) {
        EXPECT_EQ(images.size(), 30U);
        // A count of 1 means that no other set has the image. At least 12 of the 30 must be such.
        EXPECT_GE(std::ranges::count_if(images, [&](const auto& image) { return setsWith[image] == 1; }), 12);
    }
}

TEST(TheLevelFile, RisesWithinEachPlaceAndBringsOneNewThingAtATime) {
    const Stage stage;
    const std::vector<LevelEntry> levels = LevelFile::read()->levels;
    for (int i = 1; i < levelCount; ++i) {
        // The first level of a place must be slower than the level before it, with items further
        // apart. Within a place, the speed may not fall and the gap may not grow, though either
        // may stay the same.
        const bool newPlace = levelNumberInEnvironment(i) == 1;
        EXPECT_EQ(levels[i].speed < levels[i - 1].speed, newPlace) << i;
        EXPECT_EQ(levels[i].itemArrival > levels[i - 1].itemArrival, newPlace) << i;
    }
    EXPECT_LE(levels.back().speed, 2.85f);
    EXPECT_GE(levels.back().itemArrival, 0.775f);

    std::vector<int> firstLevels;
    for (const auto feature :
         {&LevelEntry::itemBubble, &LevelEntry::itemMonster, &LevelEntry::itemBomb, &LevelEntry::binSwap,
          &LevelEntry::brick, &LevelEntry::binMorph, &LevelEntry::binRotate}) {
        // The member pointer serves as the predicate, so this finds the first level whose field is
        // not zero. Levels count from 0 here: 3 is the fourth. A feature that no level has gives
        // the size of the list and fails below.
        firstLevels.push_back(static_cast<int>(std::ranges::find_if(levels, feature) - levels.begin()));
    }
    EXPECT_THAT(firstLevels, testing::ElementsAre(3, 3, 5, 6, 11, 21, 31));
}

TEST(TheLevelFile, HasTipsAndFactsThatFitTheirBoard) {
    Game game;
    game.openMenu();
    const LevelFile file = *LevelFile::read();
    for (const auto& [kind, texts] :
         {std::pair(Advice::tip, file.tips), std::pair(Advice::fact, file.facts)}) {
        for (const std::string& text : texts) {
            Node* splash = showAdviceSplash(director().runningScene(), kind, text, {});
            // The splash has just been put up, so its text is expected in the newest label.
            const Label& label = *game.labels().back();
            EXPECT_THAT(label.text(), testing::EndsWith(text));
            // Text that fits only in a font smaller than 20 fails as well.
            EXPECT_TRUE(label.layout().fits() && label.layout().fontSize >= 20) << text;
            // Taken down before the next text, so that splashes do not pile up on the scene.
            splash->removeFromParent();
        }
    }
}

}  // namespace
}  // namespace gorvel
