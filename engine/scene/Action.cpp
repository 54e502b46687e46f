/*
 * Implements the actions as small state machines driven by play(). A call returns nothing while
 * the action goes on; once it has ended, it returns the time left over, which a sequence or a
 * repeat passes on to what comes next. Tween turns elapsed time into a fraction that its
 * subclasses apply to the node. Starting values are read on the first play, not when the action is
 * built.
 */
#include "engine/scene/Action.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// An action of fixed length that sets something from the fraction of it that has passed.
class Tween : public Motion {
public:
    explicit Tween(double seconds, Easing easing = {})
        : length_(std::max(seconds, 0.0)), easing_(std::move(easing)) {}

    std::optional<double> play(Playback& playback, double seconds) final {
        // No elapsed time at all, as opposed to zero, marks an action that has yet to start.
        if (!elapsed_) begin(playback.node);
        const double elapsed = elapsed_.value_or(0) + seconds;
        // With a length of 0.25, 0.24 elapsed and 0.02 more to play, the tween ends and hands back
        // 0.01.
        if (elapsed >= length_ - timeTolerance) {
            elapsed_.reset();
            // The end skips the easing, which need not give exactly 1 there.
            apply(playback.node, 1);
            // The tolerance can end it slightly early, where the difference would be negative.
            return std::max(elapsed - length_, 0.0);
        }
        elapsed_ = elapsed;
        // A length of zero has already ended above, so this does not divide by zero.
        const auto fraction = static_cast<float>(elapsed / length_);
        apply(playback.node, easing_ ? easing_(fraction) : fraction);
        return std::nullopt;
    }

private:
    // Does nothing here, as apply() does, so that a plain Tween serves as a delay.
    virtual void begin(Node&) {}
    virtual void apply(Node&, float /*fraction*/) {}

    double length_;
    Easing easing_;
    std::optional<double> elapsed_;
};

// Works out the end of a change from the value at its start.
template <class T>
using Goal = std::function<T(T)>;

class Move final : public Tween {
public:
    Move(double seconds, Goal<Point> goal, Easing easing)
        : Tween(seconds, std::move(easing)), goal_(std::move(goal)) {}

private:
    void begin(Node& node) override {
        from_ = last_ = node.position();
        to_ = goal_(from_);
        drift_ = {};
    }

    void apply(Node& node, float fraction) override {
        // Whatever moved the node since the last step shows as a difference from last_. On the way
        // from 0 to 100, if the move had set 50 and something else pushed the node to 53, the
        // drift is 3 and the move ends at 103.
        drift_ = drift_ + (node.position() - last_);
        last_ = Point(std::lerp(from_.x, to_.x, fraction), std::lerp(from_.y, to_.y, fraction)) + drift_;
        node.setPosition(last_);
    }

    Goal<Point> goal_;
    Point from_, to_, last_, drift_;
};

class Scale final : public Tween {
public:
    Scale(double seconds, float to, Easing easing) : Tween(seconds, std::move(easing)), to_(to) {}

private:
    void begin(Node& node) override { from_ = {node.scaleX(), node.scaleY()}; }
    void apply(Node& node, float fraction) override {
        node.setScale(std::lerp(from_.x, to_, fraction), std::lerp(from_.y, to_, fraction));
    }

    Point from_;
    float to_;
};

// Changes one number of the node.
template <class T>
class Change final : public Tween {
public:
    Change(double seconds, T (Node::*get)() const, void (Node::*set)(T), Goal<float> goal)
        : Tween(seconds), get_(get), set_(set), goal_(std::move(goal)) {}

private:
    void begin(Node& node) override {
        from_ = static_cast<float>((node.*get_)());
        to_ = goal_(from_);
    }
    // For whole numbers the cast drops the fraction: opacity on its way from 255 to 0 is 127
    // halfway.
    void apply(Node& node, float fraction) override {
        (node.*set_)(static_cast<T>(std::lerp(from_, to_, fraction)));
    }

    T (Node::*get_)() const;
    void (Node::*set_)(T);
    Goal<float> goal_;
    float from_ = 0;
    float to_ = 0;
};

// Takes no time, so a sequence goes on to its next action in the same step.
class Call final : public Motion {
public:
    explicit Call(std::function<void()> function) : function_(std::move(function)) {}

    std::optional<double> play(Playback&, double seconds) override {
        function_();
        return seconds;
    }

private:
    std::function<void()> function_;
};

class Sequence final : public Motion {
public:
    explicit Sequence(std::vector<Action> actions) : actions_(std::move(actions)) {}

    std::optional<double> play(Playback& playback, double seconds) override {
        for (; next_ < actions_.size(); ++next_) {
            const auto spare = actions_[next_]->play(playback, seconds);
            // A call may have stopped the whole action, and then the rest must not run even though
            // this part has ended.
            if (!spare || playback.stopped) return std::nullopt;
            // If 0.1 s is played and the current action needs only 0.04, the next one gets 0.06 at
            // once.
            seconds = *spare;
        }
        next_ = 0;
        return seconds;
    }

private:
    std::vector<Action> actions_;
    std::size_t next_ = 0;
};

class Together final : public Motion {
public:
    explicit Together(std::vector<Action> actions) : actions_(std::move(actions)), ended_(actions_.size()) {}

    std::optional<double> play(Playback& playback, double seconds) override {
        // The part that ends last decides: spares of 0.03 and 0.01 give 0.01, and one part still
        // going leaves no value.
        std::optional<double> leastSpare = seconds;
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            // Ended parts wait for the others, since playing them again would start them afresh.
            if (ended_[i]) continue;
            const auto spare = actions_[i]->play(playback, seconds);
            if (playback.stopped) return std::nullopt;
            ended_[i] = spare.has_value();
            leastSpare = std::min(leastSpare, spare);  // nothing sorts below every number
        }
        if (leastSpare) ended_.assign(ended_.size(), false);
        return leastSpare;
    }

private:
    std::vector<Action> actions_;
    std::vector<bool> ended_;
};

class RepeatForever final : public Motion {
public:
    explicit RepeatForever(Action action) : action_(std::move(action)) {}

    std::optional<double> play(Playback& playback, double seconds) override {
        // A lap that takes no time is played once a step.
        for (auto spare = action_->play(playback, seconds); spare && *spare < seconds && !playback.stopped;) {
            // Given 0.6 s, a lap of 0.25 is played twice, leaving 0.35 and then 0.1, and a third
            // lap begins with that 0.1.
            seconds = *spare;
            spare = action_->play(playback, seconds);
        }
        // It does not end by itself, so nothing placed after it in a sequence is reached.
        return std::nullopt;
    }

private:
    Action action_;
};

template <class T>
Goal<T> exactly(T value) {
    return [value](T) { return value; };
}

template <class T>
Goal<T> plus(T amount) {
    return [amount](T from) { return from + amount; };
}

Action rotation(double seconds, Goal<float> goal) {
    return std::make_unique<Change<float>>(seconds, &Node::rotation, &Node::setRotation, std::move(goal));
}

Action turn(double seconds, Goal<float> goal) {
    return std::make_unique<Change<float>>(seconds, &Node::turn, &Node::setTurn, std::move(goal));
}

}  // namespace

Easing elasticOut(float period) {
    return [period](float t) {
        // Starts at 0, as the sine is -1 there, and swings past 1: a period of 0.3 gives about
        // 1.35 at t = 0.15. The period must not be zero.
        return 1 + std::exp2(-10 * t) * std::sin((t - period / 4) * 2 * std::numbers::pi_v<float> / period);
    };
}

Action moveTo(double seconds, Point target, Easing easing) {
    return std::make_unique<Move>(seconds, exactly(target), std::move(easing));
}

Action moveBy(double seconds, Point offset, Easing easing) {
    return std::make_unique<Move>(seconds, plus(offset), std::move(easing));
}

Action scaleTo(double seconds, float scale, Easing easing) {
    return std::make_unique<Scale>(seconds, scale, std::move(easing));
}

Action fadeTo(double seconds, int opacity) {
    return std::make_unique<Change<int>>(seconds, &Node::opacity, &Node::setOpacity,
                                         exactly(static_cast<float>(opacity)));
}

Action rotateTo(double seconds, float degrees) {
    // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes 20,
    // so the goal is 370 and not 10.
    return rotation(seconds, [degrees](float from) { return from + std::remainder(degrees - from, 360.f); });
}

Action rotateBy(double seconds, float degrees) {
    return rotation(seconds, plus(degrees));
}

Action turnTo(double seconds, float degrees) {
    // Unlike rotateTo(), this goes straight to the number: from 350 to 10 it turns back by 340.
    return turn(seconds, exactly(degrees));
}

Action turnBy(double seconds, float degrees) {
    return turn(seconds, plus(degrees));
}

Action delay(double seconds) {
    return std::make_unique<Tween>(seconds);
}

Action call(std::function<void()> function) {
    return std::make_unique<Call>(std::move(function));
}

Action repeatForever(Action action) {
    return std::make_unique<RepeatForever>(std::move(action));
}

Action sequence(std::vector<Action> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

Action together(std::vector<Action> actions) {
    return std::make_unique<Together>(std::move(actions));
}

}  // namespace engine
