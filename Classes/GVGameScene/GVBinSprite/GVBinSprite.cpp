/*
 * Shows a bin's state through parts added to its sprite: a health bar, a front that carries an
 * animated face, a glow and short effects. The parts are built on request, and their pointers are
 * null until then, so setHealthBar(), addBinMask() and setBinGlow() must come before the calls
 * that use what they build. The moods and reactions share one track of the face, while the warning
 * pulse and the glow each keep a flag so that repeated calls do not start them twice.
 */
#include "Classes/GVGameScene/GVBinSprite/GVBinSprite.h"

#include "Classes/GVGameScene/GVLevelManager.h"

namespace gorvel {

namespace {

constexpr int faceTrack = 1;
constexpr std::string_view yellowFill = "GameScene/ProgressBarYellowFill.png";

// Paper and bio keep their front everywhere; for the other types the level manager's place
// decides. Plastic is purple at place 3, yellow at place 4 and red elsewhere.
std::string_view frontPicture(WasteType type) {
    constexpr int hospital = 3;
    constexpr int office = 4;
    if (type == WasteType::paper) return "GameScene/BinBlueFront.png";
    if (type == WasteType::bio) return "GameScene/BinGreenFront.png";
    switch (GVLevelManager::sharedManager()->place()) {
        case hospital: return "GameScene/Purple Bin Front.png";
        case office: return "GameScene/Yellow Bin Front.png";
        default: return "GameScene/BinRedFront.png";
    }
}

Color glowTint(WasteType type) {
    if (type == WasteType::paper) return {0, 255, 255};
    return type == WasteType::plastic ? Color{255, 0, 1} : Color{250, 255, 43};
}

Action slowBlink() {
    return sequence(fadeTo(1, 0), fadeTo(1, 255));
}

}  // namespace

void GVBinSprite::setHealthBar() {
    Sprite* track = Sprite::create("GameScene/ProgressBarBlackFill.png");
    // The offset is taken from a point a tenth of the way up the bin: a track 20 high sits 36
    // below that point and 5 to its left.
    add(track, at(0.5, 0.1) - Point(5, 1.8 * track->height()));
    healthBar = add(LoadingBar::create(yellowFill, startingHealth), track->position());
    healthBar->setName("LoadingBar");
}

void GVBinSprite::changeBinHealthToGreen() {
    healthBar->setPicture("GameScene/ProgressBarGreenFill.png");
}

void GVBinSprite::changeBinHealthToYellow() {
    healthBar->setPicture(yellowFill);
}

void GVBinSprite::changeBinHealthToRed() {
    healthBar->setPicture("GameScene/ProgressBarRedFill.png");
}

void GVBinSprite::binWarningHealtAction() {
    changeBinHealthToRed();
    // The red fill is set on each call, but the pulse starts once. A second endless pulse would
    // overwrite warningAction, and the first could then no longer be stopped by its id.
    if (std::exchange(warningActive, true)) return;
    warningAction = run(repeatForever(sequence(scaleTo(0.3, 1.1), scaleTo(0.3, 0.99))));
}

void GVBinSprite::stopWarning() {
    // Without a warning nothing may change, or a green bin would turn yellow here.
    if (!std::exchange(warningActive, false)) return;
    changeBinHealthToYellow();
    stop(warningAction);
    // The pulse can be cut off anywhere between 0.99 and 1.1, so the size has to be put back.
    setScale(1);
}

// The order matters: the face is a child of the front, and raising them needs both.
void GVBinSprite::addBinMask(WasteType type) {
    binMask = add(Sprite::create(frontPicture(type)), at(0.5, 1 / 3.0), 20);
    addBinNormaLExpression();
    increaseBinMask();
}

void GVBinSprite::addBinNormaLExpression() {
    binExpression =
        binMask->add(SkeletonNode::create("Animation/bin_expression/Bin", 1), binMask->at(0.5, 1 / 1.65), 1);
    binExpression->setScale(0.5);
    binExpression->play(faceTrack, "Normal", true);
}

// Changes binType and leaves ownType alone, so the bin's own type is not lost. The pictures change
// at once, before the blink of 1 second out and 1 second in. The bin and its front are separate
// sprites, so each runs its own blink.
void GVBinSprite::morphInto(WasteType type, std::string_view image) {
    binType = type;
    setPicture(image);
    run(slowBlink());
    changeBinMask(type);
}

void GVBinSprite::changeBinMask(WasteType type) {
    binMask->setPicture(frontPicture(type));
    binMask->run(slowBlink());
}

void GVBinSprite::increaseBinMask() {
    binMask->setGlobalZ(1);
    // The face stays one step above the front that it is drawn on.
    binExpression->setGlobalZ(2);
}

void GVBinSprite::decreaseBinMask() {
    binMask->setGlobalZ(0);
    binExpression->setGlobalZ(0);
}

void GVBinSprite::keepBinHappy() {
    binExpression->play(faceTrack, "Happy", true);
}

void GVBinSprite::keepBinSad() {
    binExpression->play(faceTrack, "sad", true);
}

// On the one track, a new mood or reaction replaces all that is left of the last.
void GVBinSprite::react(std::string_view there, std::string_view back, std::string_view mood) {
    // The first clip cuts in at once, the second follows it, and the mood then loops until the
    // next call. From normal, a happy reaction plays Normal2happy, Happy2normal and then Normal
    // for good.
    binExpression->play(faceTrack, there, false);
    binExpression->queue(faceTrack, back, false);
    binExpression->queue(faceTrack, mood, true);
}

void GVBinSprite::binNormalToHappyHappyToNorma() {
    react("Normal2happy", "Happy2normal", "Normal");
}

void GVBinSprite::binSadToNormalNormalToSad() {
    react("sad2normal", "Normal2sad", "sad");
}

void GVBinSprite::binhappyToNormalNormalToHappy() {
    react("Happy2normal", "Normal2happy", "Happy");
}

void GVBinSprite::normalToSadSadToNormal() {
    react("Normal2sad", "sad2normal", "Normal");
}

void GVBinSprite::setBinGlow(WasteType type) {
    binGlow = add(Sprite::create("GameScene/BinGlow.png"), at(0.5, 1 / 2.1));
    // The low anchor puts the given point near the foot of the glow, so most of the picture rises
    // above it.
    binGlow->setAnchor({0.52, 0.15});
    binGlow->setColor(glowTint(type));
    // Invisible until glowBin() starts to fade it in and out.
    binGlow->setOpacity(0);
}

void GVBinSprite::glowBin() {
    // Calls while it already glows are dropped, which leaves a single pulse of 0.6 seconds per
    // round.
    if (std::exchange(isGlowing, true)) return;
    binGlow->run(repeatForever(sequence(fadeTo(0.3, 255), fadeTo(0.3, 0))));
}

void GVBinSprite::stopGlow() {
    isGlowing = false;
    binGlow->stopActions();
    // The pulse may be stopped at any opacity, and a half-lit glow would otherwise stay on the
    // bin.
    binGlow->setOpacity(0);
}

void GVBinSprite::addShredEffect(std::string_view path) {
    SkeletonNode* shreds = add(SkeletonNode::create(path, 0.6), at(0.5, 1 / 1.5), 10);
    // Above a raised front at 1 and its face at 2, so the shreds are not hidden by them.
    shreds->setGlobalZ(10);
    shreds->play(1, "animation", false);
}

void GVBinSprite::addMedicalShredEffect() {
    addShredEffect("Shred/Medical/skeleton");
}

void GVBinSprite::addOfficeShredEffect() {
    addShredEffect("Shred/Office/Office");
}

void GVBinSprite::addOrganicShredEffect() {
    addShredEffect("Shred/Organic/Organic");
}

void GVBinSprite::addPaperShredEffect() {
    addShredEffect("Shred/Paper/Paper");
}

void GVBinSprite::addPlasticShredEffect() {
    addShredEffect("Shred/Plastic/Plastic");
}

void GVBinSprite::makeStarPopUp(bool isStatic) {
    Sprite* star = add(Sprite::create("GameScene/Game Won & Lost screen/youWin/Star.PNG"), centre());
    // A static star stands at full size at once; the other grows from nothing to 1.3 in half a
    // second and settles to 1 in a quarter.
    if (isStatic) return;
    star->setScale(0);
    star->run(sequence(scaleTo(0.5, 1.3), scaleTo(0.25, 1)));
}

}  // namespace gorvel
