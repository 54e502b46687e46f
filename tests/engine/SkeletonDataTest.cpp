/*
 * Poses a small skeleton and checks where its hand ends up, then damages the same skeleton's file
 * and its atlas. Each pose goes through writeSkeleton and readSkeleton first, so the pose tests
 * cover the format too. Animations are applied in order, computeWorld turns the result into
 * places, and forEachVisible hands out the quads. What the reader accepts must be fit to pose
 * without further checks.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/skeleton/Pose.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonFile.h"

namespace engine {
namespace {

using Data = SkeletonData;
using enum Data::Channel;

// A hand at the end of an arm 10 long, which starts 5 above the origin.
Data arm() {
    // Move values are added to the rest position: at time 2, halfway between the keys, the lift is
    // 6 and the arm starts at 5 + 6 = 11.
    const Data::Timeline lift{
        Move, 0, {{.time = 1, .value = {0, 2, 0, 0}}, {.time = 3, .value = {0, 10, 0, 0}}}};
    const Data::Timeline swing{Turn, 0, {{.value = {90, 0, 0, 0}}}};
    const Data::Timeline stretch{Scale, 0, {{.value = {2, 1, 0, 0}}}};
    const Data::Timeline clench{Show, 0, {{.time = 1, .picture = 1}, {.time = 2, .picture = Data::none}}};
    const Data::Timeline fade{
        Tint, 0, {{0, Data::Ease::In, {1, 1, 1, 1}}, {1, Data::Ease::Linear, {1, 1, 1, 0}}}};
    // The second pair of a picture is the point in it that lies on the bone. The palm has its
    // corner there, the fist its middle.
    return {.bones = {{"arm", Data::none, {.position = {0, 5}}}, {"hand", 0, {.position = {10, 0}}}},
            .pictures = {{"palm", {4, 2}, {0, 0}}, {"fist", {2, 2}, {1, 1}}},
            .slots = {{.name = "hand", .bone = 1, .picture = 0, .additive = true}},
            .animations = {{"Lift", 3, {lift}},
                           {"Swing", 1, {swing, stretch}},
                           {"Clench", 2, {clench}},
                           {"Fade", 1, {fade}}}};
}

std::optional<Pose::Quad> handAfter(std::initializer_list<std::pair<const char*, float>> tracks,
                                    float scale = 1) {
    // Through the file, so that every field is shown to survive it.
    const Data skeleton = readSkeleton(writeSkeleton(arm())).value();
    Pose pose(skeleton, scale);
    // These two turn the arm and hide the hand. Any trace of them after reset would spoil the
    // expected places.
    pose.apply(*skeleton.findAnimation("Swing"), 0);
    pose.apply(*skeleton.findAnimation("Clench"), 2);
    pose.reset();
    for (const auto& [name, time] : tracks) pose.apply(*skeleton.findAnimation(name), time);
    pose.computeWorld();
    std::optional<Pose::Quad> hand;
    pose.forEachVisible([&](const Pose::Quad& quad) { hand = quad; });
    // There is one slot, so one quad at most, and both ways of asking must agree on whether it
    // shows.
    EXPECT_EQ(pose.anythingVisible(), hand.has_value());
    return hand;
}

// An empty quad makes value() throw, which fails the test and reads no corner.
bool cornerIsAt(const std::optional<Pose::Quad>& quad, int corner, glm::vec2 place) {
    return glm::distance(quad.value().corners[corner], place) < 1e-4f;
}

TEST(Pose, BonesCarryTheirChildrenAndLaterAnimationsKeepWhatTheyDoNotKey) {
    // The hand is at (10, 5), and the far corner of the 4 by 2 palm is at (14, 7).
    EXPECT_TRUE(cornerIsAt(handAfter({}), 2, {14, 7}));
    EXPECT_TRUE(cornerIsAt(handAfter({}, .5f), 2, {7, 3.5f}));
    // Before the first key, at time 1, its value already holds: 5 + 2 = 7.
    EXPECT_TRUE(cornerIsAt(handAfter({{"Lift", 0}}), 0, {10, 7}));
    EXPECT_TRUE(cornerIsAt(handAfter({{"Lift", 2}}), 0, {10, 11}));
    // The later lift replaces the earlier one and does not add to it. Past the last key its value
    // holds: 5 + 10 = 15.
    EXPECT_TRUE(cornerIsAt(handAfter({{"Lift", 2}, {"Lift", 99}}), 0, {10, 15}));
    // Twice as long, and turned clockwise to point down.
    EXPECT_TRUE(cornerIsAt(handAfter({{"Lift", 2}, {"Swing", 0}}), 2, {2, 11 - 28}));
}

TEST(Pose, SlotsChangePictureAndFade) {
    // Unlike a move, a picture key has no effect before its time, so the palm stays.
    EXPECT_EQ(handAfter({{"Clench", .9f}}).value().picture, 0);
    EXPECT_TRUE(cornerIsAt(handAfter({{"Clench", 1}}), 0, {9, 4}));
    EXPECT_FALSE(handAfter({{"Clench", 2}}));
    // Ease::In has covered a quarter of the way at half the time, so alpha is 1 - .25 = .75.
    EXPECT_FLOAT_EQ(handAfter({{"Fade", .5f}}).value().tint.a, .75f);
    // A slot faded to alpha 0 is left out altogether.
    EXPECT_FALSE(handAfter({{"Fade", 1}}));
    EXPECT_TRUE(handAfter({}).value().additive);
}

TEST(SkeletonFile, RefusesWhatWouldBeUnsafeToPose) {
    // Each function breaks one rule: a parent that comes later, an angle that is no number, an
    // index out of range, a timeline without keys, or a key at 4 that lies after the next one at
    // 3.
    void (*const faults[])(Data&) = {
        [](Data& data) { data.bones[0].parent = 1; },
        [](Data& data) { data.bones[1].rest.angle = NAN; },
        [](Data& data) { data.slots[0].bone = -1; },
        [](Data& data) { data.slots[0].picture = 2; },
        [](Data& data) { data.animations[0].timelines[0].keys.clear(); },
        [](Data& data) { data.animations[0].timelines[0].keys[0].time = 4; },
        [](Data& data) { data.animations[2].timelines[0].target = 1; },
        [](Data& data) { data.animations[2].timelines[0].keys[0].picture = -2; },
    };
    for (const auto& fault : faults) {
        Data skeleton = arm();
        fault(skeleton);
        // The loop takes fault by reference, so that subtracting the array gives its index.
        EXPECT_FALSE(readSkeleton(writeSkeleton(skeleton))) << "fault " << &fault - faults;
    }
}

TEST(SkeletonFile, SurvivesDamageAnywhere) {
    const std::string whole = writeSkeleton(arm());
    EXPECT_FALSE(readSkeleton(whole + 'x'));
    for (std::size_t at = 0; at < whole.size(); ++at) {
        EXPECT_FALSE(readSkeleton(whole.substr(0, at))) << at;
        for (const char wrong : {'\x02', '\x7f', '\xff'}) {
            std::string damaged = whole;
            damaged[at] = wrong;
            const auto skeleton = readSkeleton(damaged);
            // Some damage leaves a valid file, such as a changed letter in a name. Such a file
            // must write back to the same bytes, so no damage is silently dropped, and must pose
            // without a picture index out of range.
            if (!skeleton) continue;
            EXPECT_EQ(writeSkeleton(*skeleton), damaged);
            Pose pose(*skeleton);
            for (const Data::Animation& animation : skeleton->animations) pose.apply(animation, .5f);
            pose.computeWorld();
            pose.forEachVisible([](const Pose::Quad& quad) { EXPECT_LT(quad.picture, 2); });
        }
    }
}

TEST(SkeletonAtlas, MatchesRegionsToPicturesByName) {
    SkeletonAtlas atlas =
        readAtlas(writeAtlas({"An arm.png", 8, 4, {{"fist", 6, 1, 2, 2}, {"palm", 0, 0, 4, 2}}})).value();
    EXPECT_EQ(atlas.page, "An arm.png");
    // Regions come back in the order of the skeleton's pictures, not of the atlas: the fist is
    // first there but second here. Without the palm, removed below, there is no result at all.
    const auto fist = atlas.regionsOf(arm()).value()[1];
    EXPECT_EQ(std::tuple(fist.x, fist.y, fist.width), std::tuple(6, 1, 2));
    atlas.regions.pop_back();
    EXPECT_FALSE(atlas.regionsOf(arm()));
}

TEST(SkeletonAtlas, RefusesDamagedText) {
    // In turn: nothing, no end, a path out of the folder, a page without width, a region reaching
    // 5 + 4 = 9 on a page of 8, one whose 2147483647 + 4 would overflow an int, and text after the
    // end.
    for (const char* text : {"", "page a.png 8 8", "page a.png 8 8 region a 0 0 1 1", "page ../a.png 8 8 end",
                             "page a.png 0 8 end", "page a.png 8 8 region a 5 0 4 4 end",
                             "page a.png 8 8 region a 0 2147483647 4 4 end", "page a.png 8 8 end more"}) {
        EXPECT_FALSE(readAtlas(text)) << text;
    }
}

}  // namespace
}  // namespace engine
