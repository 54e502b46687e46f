/*
 * Works the finger one game step at a time. During a match, step() first lets look() bring the
 * list of tasks up to date, and when no gesture is under way choose() picks a task and plan()
 * queues its press, moves, lift and pauses. One entry of that queue is used up per step, so a
 * gesture spreads over the steps that follow. Times are counted in game time, in now_, which moves
 * only in step().
 */
#include "driver/TestPlayer.h"

namespace gorvel {

namespace {

// A swipe takes 1 press + 6 moves of 15 + 1 lift + 6 steps of travel = 14 steps; a tap takes 11.
constexpr int swipeSteps = 6;
constexpr int tapSteps = 3;
// The time that the finger takes to get to the next thing.
constexpr int travelSteps = 6;
constexpr float swipeLength = 90;

// Nothing, for an item that is where it belongs.
std::optional<int> wantedDirection(const GVGameLayer& match, const GVItemSprite& item) {
    // The nearest bin of the item's category decides, and the right one wins a tie. From belt 0
    // with the match at bin 2, the answer is 1 and not 2, since a swipe is planned one belt at a
    // time.
    if (item.isBlasted || item.isShrinking) return std::nullopt;
    if (item.isSpecial()) return 0;
    for (const int away : {0, 1, -1, 2, -2}) {
        const int belt = item.beltIndex + away;
        if (belt < 0 || belt > 2 || match.bins[belt]->binType != item.category) continue;
        if (away != 0) return away > 0 ? 1 : -1;
        break;
    }
    return std::nullopt;
}

// A wall with bricksSide 1 stands between belts 0 and 1: going right from 0 gives max(0, 1) and
// going left from 1 gives max(1, 0), both 1.
bool wallIsInTheWay(const GVGameLayer& match, const GVItemSprite& item, int direction) {
    return direction != 0 && item.isBlockedByBricks && match.bricksSprite &&
           std::max(item.beltIndex, item.beltIndex + direction) == match.bricksSprite->bricksSide;
}

}  // namespace

// The condition is tested before the clock, so one that comes true with the last step still
// counts, even with a limit of zero.
bool TestPlayer::playUntil(const std::function<bool()>& condition, Seconds limit) {
    for (const double end = now_ + limit.count(); !condition(); step()) {
        if (now_ >= end) return false;
    }
    return true;
}

void TestPlayer::step() {
    if (hub().runningMatch() && matchLayer().bins[0]) {
        look(matchLayer());
        if (gesture_.empty()) choose(matchLayer());
    }
    if (!gesture_.empty()) {
        // An empty function is a step in which the finger does nothing.
        if (gesture_.front()) gesture_.front()();
        gesture_.pop_front();
    }
    game_.step();
    now_ += stepSeconds;
}

// A task is new, and takes a reaction, whenever what the item needs has changed.
void TestPlayer::look(const GVGameLayer& match) {
    // Stale tasks go before new ones are added, so an item whose direction changed gets a new
    // start time in this same step.
    std::erase_if(tasks_, [&](const Task& task) {
        return !task.item || wantedDirection(match, *task.item) != task.direction;
    });
    // An item swiped the wrong way is ignored until it shakes; then it can become a task again.
    std::erase_if(misplaced_, [](const GVItemSprite* item) { return !item || item->isShaking; });
    for (GVItemSprite* item : match.items) {
        if (std::find(misplaced_.begin(), misplaced_.end(), item) != misplaced_.end()) continue;
        const auto direction = wantedDirection(match, *item);
        const bool known = std::ranges::any_of(tasks_, [&](const Task& task) { return task.item == item; });
        if (direction && !known) tasks_.push_back({item, *direction, now_});
    }
}

// Bombs first, then whatever is nearest to the bins.
void TestPlayer::choose(const GVGameLayer& match) {
    if (match.lesson == Lesson::downSwipe) return plan(*match.items.front(), {0, -swipeLength});
    if (!match.isPlaying() && match.lesson != Lesson::sidewaysSwipe && match.lesson != Lesson::special) {
        const Node* next = match.isOver ? nullptr : game_.find("GameScene/levelDescription/skip-button.png");
        if (next) plan(*next, {});
        return;
    }

    const auto urgency = [](const Task& task) { return std::pair(task.item->isBomb, -task.item->y()); };
    const Task* best = nullptr;
    for (const Task& task : tasks_) {
        // Turning to another item costs a full reaction, counted from the start of the last
        // gesture. With 0.4 s, an item seen at 1.0 after a gesture begun at 2.0 is ready at 2.4.
        // The same item needs no second reaction, as for its second swipe across two belts.
        const double noticed = task.item == lastItem_ ? task.since : std::max(task.since, turnedAwayAt_);
        const bool ready = now_ - noticed >= skill_.reaction.count() && !task.item->isShifting &&
                           !wallIsInTheWay(match, *task.item, task.direction) &&
                           (match.lesson != Lesson::special || task.item == match.items.back());
        if (ready && (!best || urgency(task) > urgency(*best))) best = &task;
    }
    if (!best) return;
    lastItem_ = best->item;
    turnedAwayAt_ = now_;
    const bool slips = std::bernoulli_distribution(skill_.errorRate)(chance_);
    plan(*best->item, {(slips ? -best->direction : best->direction) * swipeLength, 0});
    // A tap cannot go the wrong way, since -0 is 0. In a lesson the task stays, so the swipe is
    // tried again.
    if (!slips || best->direction == 0 || match.lesson != Lesson::none) return;
    misplaced_.push_back(best->item);
    // best points into tasks_, so nothing may use it after this.
    tasks_.erase(tasks_.begin() + (best - tasks_.data()));
}

void TestPlayer::plan(const Node& target, Point travel) {
    // The start is fixed here; the finger does not follow an item that moves on.
    const Point start = screenCentre(target);
    const int steps = travel == Point() ? tapSteps : swipeSteps;
    gesture_.emplace_back([this, start] { game_.press(start); });
    for (int i = 1; i <= steps; ++i) {
        const Point point = start + travel * (static_cast<float>(i) / static_cast<float>(steps));
        gesture_.emplace_back([this, point] { game_.moveFinger(point); });
    }
    gesture_.emplace_back([this] { game_.lift(); });
    gesture_.resize(gesture_.size() + travelSteps);
}

}  // namespace gorvel
