/*
 * Tests the building of an output tree from art sources and ready-written files, on a small set of
 * sources in a temporary folder. Each test changes sources or outputs between builds and judges by
 * the counts of files written and removed, or by the message of the failure. The builds of a test
 * share one output folder, so each count depends on the builds before it.
 */
#include "tree/AssetTree.h"

#include "Sources.h"
#include "support/TempDir.h"

namespace assets {
namespace {

std::string picture(const std::string& file, const std::string& content = "") {
    return "<svg width='4' height='4' data-file='" + file + "'>" + content + "</svg>";
}

class AssetTreeTest : public testing::Test {
protected:
    AssetTreeTest() {
        paintPart("red");
        // One source makes two pictures, of which only A.PNG draws the shared part. That lets a
        // test tell a change in the part from a change in everything.
        folder.write("art/pictures/a.svg",
                     svg(picture("Menu/A.PNG", "<use href='../parts/p.svg#box'/>") + picture("B.png")));
        folder.write("written/Data/levels.plist", "levels");
    }

    void paintPart(const std::string& colour) {
        folder.write("art/parts/p.svg", svg("<rect id='box' width='4' height='4' fill='" + colour + "'/>"));
    }

    TreeChanges build(std::size_t compiler = 1) {
        return updateTree(planAssets(folder / "art", folder / "written"), folder / "out", compiler);
    }

    TempDir folder;
};

TEST_F(AssetTreeTest, RemakesExactlyWhatChanged) {
    // The three are A.PNG, B.png and the copied levels.plist.
    EXPECT_EQ(build().written, 3);
    EXPECT_EQ(folder.read("out/Data/levels.plist"), "levels");
    EXPECT_EQ(build().written, 0);

    const std::string before = folder.read("out/Menu/A.PNG");
    paintPart("blue");
    // Only A.PNG refers to the part, so B.png is not made again.
    EXPECT_EQ(build().written, 1);
    EXPECT_NE(folder.read("out/Menu/A.PNG"), before);

    // An output that has gone missing is made again though its source is unchanged.
    fs::remove(folder / "out/B.png");
    EXPECT_EQ(build().written, 1);
    // Another compiler number makes all three stale, the copied file included.
    EXPECT_EQ(build(2).written, 3);
}

TEST_F(AssetTreeTest, RemovesOnlyItsOwnFilesAndNotThoseOfABrokenSource) {
    build();
    folder.write("out/notes.txt", "mine");
    folder.write("art/pictures/a.svg", "<svg");
    // The source can't be read, so what it made before has to stay. Only when the source itself is
    // gone, below, do its two pictures go.
    EXPECT_THAT([&] { build(); }, failsWith("a.svg"));
    EXPECT_TRUE(fs::exists(folder / "out/B.png"));

    fs::remove(folder / "art/pictures/a.svg");
    EXPECT_EQ(build().removed, 2);
    EXPECT_FALSE(fs::exists(folder / "out/B.png"));
    EXPECT_TRUE(fs::exists(folder / "out/notes.txt"));
}

TEST_F(AssetTreeTest, RefusesASecondMakerAndAWayOutOfTheTree) {
    folder.write("art/pictures/b.svg", svg(picture("B.png") + picture("../escaped.png")));
    // Both builds see the same sources, so the first fault must not hide the second.
    EXPECT_THAT([&] { build(); }, failsWith("b.svg: \"B.png\" is also made by"));
    EXPECT_THAT([&] { build(); }, failsWith("b.svg: \"../escaped.png\" is no file inside"));
    EXPECT_FALSE(fs::exists(folder / "escaped.png"));
}

TEST_F(AssetTreeTest, AFaultySoundFailsEveryBuildUntilMended) {
    folder.write("art/sounds/font.sf3", "");
    folder.write("art/sounds/tune.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|CDEF|\n");
    // The second bar of the tune has 3 beats where 4/4 asks for 4. In the next case the 2 is the
    // line of the sine, and the last effect has nothing to play.
    const std::pair<const char*, const char*> cases[] = {
        {"instruments font.sf3\nmusic A.mp3 loudness -20\nscore tune.abc", "tune.abc: Warning"},
        {"effect A.mp3 loudness -20\nsine 0 for 1", "a.recipes:2: a number is out of range"},
        {"effect A.mp3 loudness -20", "a.recipes: A.mp3 is silent"},
    };
    for (const auto& [text, message] : cases) {
        folder.write("art/sounds/a.recipes", text);
        // The second run proves that a failed sound is not taken for done.
        for (int run = 0; run < 2; ++run) EXPECT_THAT([&] { build(); }, failsWith(message));
    }
    folder.write("art/sounds/a.recipes", "effect A.mp3 loudness -20\nsine 440 for .1");
    // Only A.mp3 counts here, as the failing builds had already written the other three files.
    EXPECT_EQ(build().written, 1);
}

}  // namespace
}  // namespace assets
