/*
 * Turns a level's wrong items into stars and a match's score into a sentence to share. For levels,
 * both go by the number within the environment.
 */
#include "Classes/matchui/ResultRules.h"

namespace gorvel {

int starRating(int levelIndex, int wrongItems) {
    struct Limits {
        int threeStars;
        int twoStars;
    };
    const int number = levelNumberInEnvironment(levelIndex);
    // On level 5 of an environment, 2 wrong items still give three stars, 4 give two and 5 give
    // one.
    const Limits most = number <= 3 ? Limits{3, 6} : number <= 6 ? Limits{2, 4} : Limits{1, 3};
    return wrongItems <= most.threeStars ? 3 : wrongItems <= most.twoStars ? 2 : 1;
}

std::string shareText(GameMode mode, int levelIndex, int score) {
    if (mode != GameMode::level) {
        return fmt::format("I have scored {} in Gorvel in {} Mode", score,
                           mode == GameMode::timer ? "Timer" : "Endless");
    }
    return fmt::format("I have scored {} in {} Environment for Level {}", score,
                       environmentNames[environmentOfLevel(levelIndex)],
                       levelNumberInEnvironment(levelIndex));
}

}  // namespace gorvel
