// Plays a match with one finger and no power-ups, and follows its lessons.
//
// It attends to one item at a time and needs its reaction time for each, and a gesture takes as long as
// a quick hand needs. It neither revives nor leaves the match.
#pragma once

#include <deque>

#include "driver/Match.h"

namespace gorvel {

class TestPlayer {
public:
    struct Skill {
        Seconds reaction = 0.4s;
        // The share of its swipes that go the wrong way. It notices only when the item starts to shake.
        double errorRate = 0;
    };

    TestPlayer(Game& game, Skill skill) : game_(game), skill_(skill), chance_(game.world.random()) {}
    explicit TestPlayer(Game& game) : TestPlayer(game, Skill{}) {}

    // One step of the game, with whatever the finger does in it.
    void step();
    // False when the time ran out first.
    bool playUntil(const std::function<bool()>& condition, Seconds limit);

private:
    // Something on a belt that wants a swipe, +1 to the right, or a tap, 0.
    struct Task {
        Weak<GVItemSprite> item;
        int direction;
        double since;
    };

    void look(const GVGameLayer& match);
    void choose(const GVGameLayer& match);
    void plan(const Node& target, Point travel);

    Game& game_;
    Skill skill_;
    std::mt19937 chance_;
    double now_ = 0;
    std::vector<Task> tasks_;
    std::vector<Weak<GVItemSprite>> misplaced_;
    Weak<GVItemSprite> lastItem_;
    // The eyes move on to the next item as the finger starts on this one.
    double turnedAwayAt_ = 0;
    // What the finger does in each of the coming steps.
    std::deque<std::function<void()>> gesture_;
};

}  // namespace gorvel
