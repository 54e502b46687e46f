// A walk by real touches through every screen and every environment, with its frames drawn and timed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "driver/TestPlayer.h"

namespace gorvel::bench {

// The milliseconds that the step and its drawing take, to the last pixel.
double timeFrame(Stage& stage, const std::function<void()>& step);

class Tour {
public:
    // Drawing only some of the frames makes the walk quicker, and its times worthless.
    explicit Tour(int drawEvery = 1) : drawEvery_(drawEvery) {}
    void walk();

    // In milliseconds, by screen. A frame in which the scene changed counts as a change alone.
    std::map<std::string, std::vector<double>> frames;
    std::map<std::string, double> sceneChanges;

private:
    void watch(const std::string& screen, Seconds duration, const std::function<void()>& step = {});
    void open(const std::string& screen, std::string_view button, Seconds stay = 2s);
    void open(const std::string& screen, const Node* button, Seconds stay = 2s);

    void visitMenus();
    void scrollMap();
    void playLevel(int level);
    void playRun();

    Game game_;
    int drawEvery_;
    int steps_ = 0;
};

}  // namespace gorvel::bench
