/*
 * Hangs skeleton animations on the sprite. In a match it carries a monkey whose clips are picked
 * by the number of the environment; the calls that change its clip need
 * addMonkeyAnimation(environment) first, since they play on the monkey it stores. On the map, each
 * decoration is created, placed and set looping in one step by a shared helper.
 */
#include "Classes/GVGameScene/GVConveyorBeltSprite/GVConveyorSprite.h"

namespace gorvel {

void GVConveyorSprite::addMonkeyAnimation(int environment) {
    monkey = add(SkeletonNode::create("Animation/mokeyAnimation/Gameplay/Monkey", 0.6), {5, 0}, 10);
    makeMonkeyIdle(environment);
}

// Environment 2 plays Pick_2 once, with Idle_2 queued behind it as a loop, so the monkey comes to
// rest without another call.
void GVConveyorSprite::makeMonkeyPick(int environment) {
    monkey->play(1, fmt::format("Pick_{}", environment), false);
    monkey->queue(1, fmt::format("Idle_{}", environment), true, 1.5);
}

void GVConveyorSprite::makeMonkeyIdle(int environment) {
    monkey->play(1, fmt::format("Idle_{}", environment), true);
}

// Nothing is queued behind the clap, and likewise the cry: each loops until another clip is
// played.
void GVConveyorSprite::makeMonkeyClap(int environment) {
    monkey->play(1, fmt::format("Clap_{}", environment), true);
}

void GVConveyorSprite::makeMonkeyCry(int environment) {
    monkey->play(1, fmt::format("Cry_{}", environment), true);
}

// Returns the skeleton so that the caller can measure from it or adjust it. The folder is the only
// part of the path that varies: map4 leads to MapAnimation/map4/Monkey.
SkeletonNode* GVConveyorSprite::addDecoration(std::string_view folder, float scale,
                                              std::string_view animation, Point position) {
    const std::string path = fmt::format("Animation/mokeyAnimation/MapAnimation/{}/Monkey", folder);
    SkeletonNode* skeleton = add(SkeletonNode::create(path, scale), position, 10);
    skeleton->play(0, animation, true);
    return skeleton;
}

void GVConveyorSprite::addMonkeyAnimation() {
    monkey = addDecoration("mao1", 0.6, "Fishing_1", at(0.5, 0.2));
    // Placed from the first skeleton, which must therefore exist already: with that one at x 200
    // and 100 wide, this one stands at x 240.
    addDecoration("mao1", 1, "Fish_1", {monkey->x() + monkey->width() / 2.5, height() / 10});
}

void GVConveyorSprite::addMonkeySchoolAnimation() {
    addDecoration("map3", 0.6, "Plane", at(0.5, 0.2));
}

void GVConveyorSprite::addMonkeyParkAnimation() {
    addDecoration("map3", 0.5, "Play_1", centre());
}

void GVConveyorSprite::addMonkeyOfficeAnimaion() {
    addDecoration("map2", 0.6, "Coconut tree", centre());
}

void GVConveyorSprite::addMonkeyResturantAnimation() {
    addDecoration("map3", 0.5, "Wave_1", centre());
}

void GVConveyorSprite::addMonkeyMallAnimation() {
    addDecoration("map4", 0.6, "Mall", centre());
}

void GVConveyorSprite::addMonkeyCinemaAnimation() {
    addDecoration("map5", 0.6, "POPCORN", centre());
}

void GVConveyorSprite::addMonkeyMetroAnimation() {
    addDecoration("map3", 0.5, "Wave_1", centre());
}

void GVConveyorSprite::addMonkeyGasStationAnimation() {
    // This scale is set on the finished node, after the 0.5 given at its creation.
    addDecoration("map4", 0.5, "GasPump", centre())->setScale(0.8);
}

}  // namespace gorvel
