/*
 * Tests how rig text is read into a skeleton, how the rig's parts are compiled into an atlas page,
 * and how boxes are packed. The fixture writes a rig and the files it draws on to a temporary
 * folder and reads it back, so the tests supply only the lines that matter to them. Expected
 * positions and line numbers follow from the fixture's own text.
 */
#include "Sources.h"
#include "engine/skeleton/Pose.h"
#include "rigs/CompiledRig.h"
#include "rigs/Packing.h"
#include "support/TempDir.h"

namespace assets {
namespace {

class RigTest : public testing::Test {
protected:
    // Three lines come before the given ones.
    Rig rig(const std::string& lines) {
        // The ink of the dot is 10 by 20 in a part of 100 by 100. No slot shows the spare unless a
        // test asks for it.
        art.write("parts.svg", svg(R"(
            <svg data-part="dot" data-pivot="10 90" width="100" height="100">
              <rect x="30" y="40" width="10" height="20" fill="#f00"/>
            </svg>
            <svg data-part="spare" width="50" height="50"><rect width="50" height="50"/></svg>)"));
        art.write("root.rig-part", "bone root  # shared");
        return readRig(art.write(
            "toy.rig", "skeleton \"Toys/A toy\"\nparts parts.svg\ninclude root.rig-part\n" + lines));
    }

    TempDir art;
};

TEST_F(RigTest, PacksOnlyTheInkOfShownPartsAndKeepsItWhereItWasDrawn) {
    const auto [skeleton, atlas, page] = compileRig(rig("slot skin root show dot at 100 0"));

    EXPECT_EQ(atlas.page, "A toy.png");
    ASSERT_EQ(atlas.regions.size(), 1u);
    // Neither the full width of the dot, 100, nor the spare's 50 would fit under this. The ink
    // takes 10, which leaves less than 10 for margins.
    EXPECT_LT(page.width(), 20);
    const PixelBox ink = page.inkBounds();
    EXPECT_GT(ink.x, 0);
    EXPECT_EQ(std::pair(ink.width, ink.height), std::pair(10, 20));

    glm::vec2 topLeft{};
    engine::Pose(skeleton).forEachVisible([&](const engine::Pose::Quad& quad) { topLeft = quad.corners[3]; });
    // The quad includes the margin, so the ink's offset in the page is added, downwards as a minus
    // because y points up here. The slot is at 100, the ink at 30 and the pivot at 10, which gives
    // x 120; the pivot at 90 and the ink at 40 give y 50.
    EXPECT_EQ(topLeft + glm::vec2(ink.x, -ink.y), glm::vec2(100 + 30 - 10, 90 - 40));
}

TEST_F(RigTest, LikeBorrowsOnlyWhatIsNotKeyed) {
    const Rig toy = rig(R"(slot skin root
        animation Idle 1
          turn root 0: 5 smooth, 1: 10
          tint skin 0: ff000033
        animation "Big wave" 2
          like Idle
          turn root 0: -70)");

    const auto& timelines = toy.skeleton.findAnimation("Big wave")->timelines;
    // One is the animation's own turn, which replaces both keys of Idle's turn, and the other is
    // the tint borrowed from Idle.
    ASSERT_EQ(timelines.size(), 2u);
    EXPECT_EQ(timelines[0].keys[0].value.x, -70);
    // The last two digits of the tint are alpha: hexadecimal 33 is 51, and 51 / 255 is .2.
    EXPECT_EQ(timelines[1].keys[0].value, glm::vec4(1, 0, 0, .2f));
    EXPECT_EQ(toy.skeleton.animations[0].timelines[0].keys[0].ease, engine::SkeletonData::Ease::Smooth);
}

TEST_F(RigTest, NamesTheLineAtFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"bone arm body", "toy.rig:4: no bone so far is called \"body\""},
        {"bone root", "toy.rig:4: a second bone"},
        {"slot skin root show hat", "toy.rig:4: no part is called \"hat\""},
        {"slot skin root tint fff", "toy.rig:4: expected a colour"},
        {"turn root 0: 1", "toy.rig:4: keys belong under an animation"},
        {"animation A 1\nmove root 0: 1", "toy.rig:5: expected a y"},
        {"animation A 1\nturn root 0: 1 wobbly", "toy.rig:5: expected the end of the line"},
        {"animation A 1\nturn root 1: 0, .5: 9", "toy.rig:5: keys must be in order"},
        {"animation A 1\nturn root 0: 0\nturn root 1: 0", "toy.rig:6: this animation keys that already"},
        {"include toy.rig", "toy.rig:3: files include each other"},
    };
    for (const auto& faulty : cases) EXPECT_THAT([&] { rig(faulty.first); }, failsWith(faulty.second));
}

TEST(Packing, IsTightAndOverlapsNothing) {
    std::vector<PixelBox> sizes;
    int area = 0;
    for (int i = 0; i < 60; ++i) {
        // Widths run from 5 to 94 and heights from 5 to 74, the same on every run. For i = 3, the
        // box is 5 + 111 % 90 = 26 wide and 5 + 159 % 70 = 24 high.
        sizes.push_back({0, 0, 5 + i * 37 % 90, 5 + i * 53 % 70});
        area += sizes.back().width * sizes.back().height;
    }
    const Packing packing = pack(sizes, 1024).value();

    // Less than a quarter of the boxes' own area may be added as waste.
    EXPECT_LT(packing.width * packing.height, area * 5 / 4);
    for (const PixelBox& a : packing.boxes) {
        EXPECT_TRUE(a.x + a.width <= packing.width && a.y + a.height <= packing.height);
        // Every box overlaps itself, so a count of 1 means that it overlaps no other. Boxes that
        // only share an edge don't count, as the comparisons are strict.
        EXPECT_EQ(1, std::ranges::count_if(packing.boxes, [&](const PixelBox& b) {
                      return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                             b.y < a.y + a.height;
                  }));
    }
    // Together the boxes cover more than 65,536, the area of 256 by 256, so no arrangement could
    // fit them in.
    EXPECT_FALSE(pack(sizes, 256));
}

}  // namespace
}  // namespace assets
