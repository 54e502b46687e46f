/*
 * Plays animations on a real SkeletonNode and tells from a rendered pixel which one shows. The
 * fixture writes the page, skeleton and atlas to the stage's folder, loads them into one figure
 * and records its completion calls. Time passes only through stage.run, so the moments checked are
 * the same on every run.
 */
#include <gmock/gmock.h>

#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonFile.h"
#include "support/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

// A white square, which each animation holds for a second in a colour of its own.
struct Tracks : testing::Test {
    Tracks() {
        SkeletonData data{
            .bones = {{"root"}}, .pictures = {{"square", {8, 8}, {0, 0}}}, .slots = {{"skin", 0, 0}}};
        for (const auto& [name, tint] :
             {std::pair("red", glm::vec4(1, 0, 0, 1)), {"blue", glm::vec4(0, 0, 1, 1)}}) {
            data.animations.push_back({name, 1, {{SkeletonData::Channel::Tint, 0, {{.value = tint}}}}});
        }
        Image page(8, 8);
        page.pixels.assign(page.pixels.size(), colors::white);
        writePng(page, (stage.folder / "page.png").c_str());
        stage.folder.write("figure.skel", writeSkeleton(data));
        stage.folder.write("figure.atlas", writeAtlas({"page.png", 8, 8, {{"square", 0, 0, 8, 8}}}));
        figure = director().overlay().add(SkeletonNode::create((stage.folder / "figure").string(), 2), {});
        figure->onComplete([this](int track, int laps) { completions.emplace_back(track, laps); });
    }

    std::string shown() {
        // Column 12 lies outside the 8 by 8 square, so it is coloured only because the figure was
        // created at twice the size.
        const Color color = stage.render().at(12, 3);
        return color == Color{255, 0, 0} ? "red" : color == Color{0, 0, 255} ? "blue" : "neither";
    }

    Stage stage{{16, 16}};
    SkeletonNode* figure = nullptr;
    std::vector<std::pair<int, int>> completions;
};

TEST_F(Tracks, TheHigherShowsUntilItEndsAndEachLapIsReported) {
    figure->play(4, "red", false);
    figure->play(1, "blue", true);
    EXPECT_EQ(shown(), "red");
    stage.run(2s);
    EXPECT_EQ(shown(), "blue");
    // Both tracks finish a lap after one second and the lower one reports first. Blue then loops
    // alone to its second lap.
    EXPECT_THAT(completions, ElementsAre(std::pair(1, 1), std::pair(4, 1), std::pair(1, 2)));
}

TEST_F(Tracks, AQueuedAnimationWaitsForTheLapOrItsDelayAndTheLastPoseHolds) {
    figure->queue(1, "red", true);
    figure->queue(1, "blue", false);
    figure->queue(1, "red", false, 1.5f);
    // Red gives way at the end of its lap, at 1 s, and blue to the delayed red 1.5 s later, at 2.5
    // s. The samples at 2.1 and 4.2 s fall after an animation has ended, and its last pose still
    // shows.
    for (const char* wanted : {"red", "blue", "blue", "red", "red", "red"}) {
        stage.run(0.7s);
        EXPECT_EQ(shown(), wanted);
    }
}

TEST_F(Tracks, TheCompletionCallMayStartAfresh) {
    figure->onComplete([this](int, int) {
        // The tracks are cleared while one of them is reporting, so the node must not go on using
        // it after the call. Each lap of blue does the same again.
        figure->clearTracks();
        figure->queue(2, "blue", true);
    });
    figure->play(1, "red", false);
    stage.run(3s);
    EXPECT_EQ(shown(), "blue");
}

}  // namespace
}  // namespace engine
