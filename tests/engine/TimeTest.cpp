/*
 * Checks how engine time drives a node: frame times of any length are cut into fixed steps, and
 * scheduled callbacks, actions and posted tasks run inside those steps. The fixture puts a
 * counting node on stage; a test then feeds raw frame times to the engine or asks steps() for
 * whole steps. Expected values rest on sixty steps to the second, so an action of 0.1 seconds
 * takes six.
 */
#include <gmock/gmock.h>

#include <thread>

#include "support/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Ticker : Node {
    void tick(float) {
        if (++ticks == stopAt) unschedule(&Ticker::tick);
    }

    int ticks = 0;
    // The count rises from zero, so -1 is never met and the ticker runs on until a test sets a
    // limit.
    int stopAt = -1;
};

struct Time : testing::Test {
    Time() {
        stage.inFrame([this] {
            node = create<Ticker>();
            director().replaceScene(Scene::create(node));
        });
    }

    void steps(int count) { stage.run(Seconds(count * stepSeconds)); }

    Stage stage;
    Ticker* node = nullptr;
};

TEST_F(Time, PassesAtTheSameSpeedOnEveryDisplay) {
    node->schedule(&Ticker::tick);
    for (const int hertz : {30, 60, 144}) {
        node->ticks = 0;
        for (int frame = 0; frame < 10 * hertz; ++frame) {
            // The jitter cancels out over every two frames, and 10 * hertz is even, so exactly ten
            // seconds pass.
            const double jitter = frame % 2 == 0 ? 0.001 : -0.001;
            const int taken = stage.engine->advance(1.0 / hertz + jitter);
            // At 30 Hz a frame must take 2 steps and at 60 Hz 1, despite the jitter. At 144 Hz a
            // frame is shorter than a step, so the count per frame has to vary and goes unchecked.
            ASSERT_TRUE(hertz > 60 || taken == 60 / hertz) << "uneven at " << hertz;
        }
        EXPECT_EQ(node->ticks, 600) << hertz;
    }
}

TEST_F(Time, CatchesUpALittleAfterAStallAndNotAtAllForTheBackground) {
    EXPECT_EQ(stage.engine->advance(30), StepClock::maxCatchUpSteps);
    director().stopAnimation();
    EXPECT_EQ(stage.engine->advance(30), 0);
    director().startAnimation();
    // Had the 30 seconds spent stopped been saved up, this frame would take more than one step.
    EXPECT_EQ(stage.engine->advance(stepSeconds), 1);
}

TEST_F(Time, ACallbackFiresOnceForEachIntervalUntilItUnschedulesItself) {
    node->schedule(&Ticker::tick, 0.002f);
    steps(3);
    EXPECT_EQ(node->ticks, 25);
    // Three steps are 0.05 seconds, or 25 intervals, so several calls fall in one step. The 27th
    // comes in the middle of a step, and the rest of that step's calls must be dropped.
    node->stopAt = 27;
    steps(3);
    EXPECT_EQ(node->ticks, 27);
}

TEST_F(Time, SchedulingAgainChangesTheIntervalAndKeepsThePhase) {
    node->schedule(&Ticker::tick, 0.5);
    steps(20);
    node->schedule(&Ticker::tick, 1);
    // 20 steps have already passed, so the call is due at step 60 in all, not 60 steps after the
    // second schedule().
    steps(39);
    EXPECT_EQ(node->ticks, 0);
    steps(1);
    EXPECT_EQ(node->ticks, 1);
}

TEST_F(Time, AMoveAddsToOtherMovementAndLandsExactlyOnTheUntouchedAxis) {
    node->setPosition({0.3f, 100});
    node->run(moveTo(0.1f, {184.7f, 100}));
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(node->hasActions());
        steps(1);
        node->setPosition(node->position() - Point(0, 2));
    }
    EXPECT_FALSE(node->hasActions());
    // The other movement took 6 times 2 from y. The comparison of x is exact, so rounding in the
    // six increments must not show.
    EXPECT_EQ(node->position(), Point(184.7f, 88));
}

TEST_F(Time, ComposedActionsCarrySpareTimeOver) {
    std::vector<int> laps;
    node->schedule(&Ticker::tick);
    // A lap lasts 0.025 seconds, the longer of the two actions, or one and a half steps. Laps end
    // at 1.5, 3, 4.5 and 6 steps, hence in steps 2, 3, 5 and 6. Actions run before the tick of the
    // same step, so the current step is ticks + 1.
    node->run(repeatForever(sequence(together(moveBy(0.025, {10, 0}), fadeTo(0.01, 0)),
                                     call([&] { laps.push_back(node->ticks + 1); }))));
    steps(6);
    EXPECT_THAT(laps, ElementsAre(2, 3, 5, 6));
    EXPECT_NEAR(node->x(), 40, 1e-3);
    EXPECT_EQ(node->opacity(), 0);
}

TEST_F(Time, EasingOvershootsAndRotationTakesTheShortWay) {
    node->setRotation(350);
    node->run(rotateTo(1, 10));
    node->run(scaleTo(1, 2, elasticOut(0.4f)));
    // After 0.2 of the second, 350 has gained a fifth of the 20 degrees to 10. The long way round
    // would give 282.
    steps(12);
    EXPECT_GT(node->scaleX(), 2);
    EXPECT_NEAR(node->rotation(), 354, 1e-3);
    steps(48);
    EXPECT_EQ(node->scaleX(), 2);
}

TEST_F(Time, ACallbackMayStopItsActionRemoveItsNodeOrReplaceTheScene) {
    const auto mustNotRun = [] { return call([] { ADD_FAILURE(); }); };
    const Weak<Node> stopped = node->add(Node::create(), {});
    const Weak<Node> removed = node->add(Node::create(), {});
    stopped->run(sequence(call([&] { stopped->stopActions(); }), mustNotRun()));
    removed->run(sequence(call([&] { removed->removeFromParent(); }), mustNotRun()));
    steps(1);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(removed);

    Scene* last = nullptr;
    // Both replacements happen within one step: the second wins, and the action waiting on the old
    // scene's node must not run.
    node->after(0, [&] {
        director().replaceScene(Scene::create(Layer::create()));
        director().replaceScene(last = Scene::create(Layer::create()));
    });
    stopped->run(mustNotRun());
    steps(1);
    EXPECT_EQ(director().runningScene(), last);
    EXPECT_FALSE(stopped);
}

TEST_F(Time, WorkWaitsOffStageAndDuringAPauseWhilePostedTasksRun) {
    const Ref<Ticker> child = create<Ticker>();
    child->schedule(&Ticker::tick);
    // Time spent off stage is not made up later: these five steps add nothing to the count.
    steps(5);
    node->addChild(child);
    node->unscheduleAll();
    steps(2);
    EXPECT_EQ(child->ticks, 2);

    director().pause();
    std::vector<int> order;
    // Posted first but due after three steps, so it comes behind the two tasks without a delay.
    runOnMainThread([&] { order.push_back(3); }, 0.05);
    std::thread([&] {
        runOnMainThread([&] { order.push_back(1); });
        runOnMainThread([&] { order.push_back(2); });
    }).join();
    steps(5);
    EXPECT_EQ(child->ticks, 2);
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace engine
