// Plays the whole game by chance: now well, now like a toddler, on a device whose network, clock and
// process come and go. Its seed decides what is saved at the start and all that it does.
#pragma once

#include <deque>

#include "Referee.h"
#include "driver/ScriptedServer.h"

namespace gorvel {

class RandomPlayer {
public:
    // An even seed starts on a fresh save, an odd one on an advanced save.
    RandomPlayer(unsigned seed, Tally& tally);

    // Stops early at the first fault. Time spent in the background does not count.
    void play(Seconds duration);

    Seconds played() const { return Seconds(steps_ * stepSeconds); }
    const std::string& fault() const { return referee_.fault(); }
    // The seed and the last actions.
    std::string story() const;

private:
    struct Move {
        int weight;
        void (RandomPlayer::*make)();
    };

    int between(int low, int high) { return std::uniform_int_distribution(low, high)(chance_); }
    bool oneIn(int cases) { return between(1, cases) == 1; }
    template <class List>
    auto oneOf(const List& list) {
        return list[between(0, static_cast<int>(list.size()) - 1)];
    }
    Point anywhere();
    // Mostly a button or an item.
    Point target();

    void saveAdvancedGame();
    void note(std::string_view action);
    // False when play has to stop.
    bool afterStep();
    void wait(int steps);
    void tap(Point point);
    void makeRandomMove();

    // Playing well.
    void pressOn();
    void playWell();

    // The finger and the keys.
    void tapTarget();
    void tapInBurst();
    void swipe();
    void holdFinger();
    void pressBack();
    void usePowerUp();
    void dawdle();

    // The device and the world around it.
    void visitBackground();
    void switchNetwork();
    void changeServer();
    void mendServer();
    void changeAdStock();
    void receiveRequest();
    void tilt();
    void jumpClock();
    void restart();
    void draw();

    unsigned seed_;
    std::mt19937 chance_;
    Tally& tally_;
    Game game_;
    ScriptedServer server_;
    Referee referee_;
    std::deque<std::string> lastActions_;
    long steps_ = 0;
    long lastStep_ = 0;
    bool online_ = true;
    // A devoted player is seldom distracted, and so gets far; a clumsy one loses often.
    bool isDevoted_ = false;
    bool isClumsy_ = false;
};

}  // namespace gorvel
