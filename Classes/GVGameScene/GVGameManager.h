// The power-up layer: the bar at the top right of a match, and the four effects that it starts.
//
// One power-up runs at a time. Its steps are timed on this layer, so a halt of play does not hold them
// up; only a pause does.
#pragma once

#include "Classes/GVGameScene/GVPowerUPSprite/GVPowerUpSprite.h"
#include "Classes/app/GVLevelSelectionButton.h"

namespace gorvel {

class GVGameLayer;
class GVGameScene;

class GVGameManager : public Layer {
public:
    static GVGameManager* create() { return engine::create<GVGameManager>(); }

    void initialisePowerUps();
    // Opened this way, as a hint, the panel stays open until something closes it.
    void showPowerUp();
    void hidePowerUp();
    // Takes the lock while a power-up runs or the match layer forbids one, and frees it otherwise.
    void updateLock();
    // At the end of a match: empties the bar and stops a magnet. Slow motion runs its course.
    void checkPowerUpUsedWhenGameOver();
    // Undoes what slow motion, if it runs, has done to the belts' speed and the item interval. The
    // level manager must have them back before another match is built from it.
    void restorePace();

    GVLevelSelectionButton* powerUpButton = nullptr;
    // Slow motion, heal, thunderbolt, magnet.
    std::array<GVPowerUpSprite*, 4> powerUps{};
    // While it is set the bar claims no touch.
    bool powerUpInUse = true;
    bool powerUpPanelOpen = false;
    bool magnetActive = false;
    bool freezeActive = false;

private:
    // One side's share of what the effects move about.
    struct Props {
        // +1 on the left, where the middle of the screen lies towards greater x; -1 on the right.
        float inwards = 0;
        float edge = 0;
        Sprite* magnet = nullptr;
        SkeletonNode* magnetWave = nullptr;
        Sprite* rod = nullptr;
        Sprite* snailHolder = nullptr;

        Point rodParked() const;
        Point onRod(double heightFraction) const;
    };

    GVGameScene& scene() const;
    GVGameLayer& match() const;

    // GVGameManager.cpp
    void addButton();
    void addIcons();
    void showPowerUps();
    void stopPanel();
    void moveIconOutside(std::size_t index);
    Point iconPlace(std::size_t index) const;
    Point sliderParked() const;
    void checkPowerUpIsDisplayed(float);
    void displayPowerUpSimultaneously(float);
    bool mayUse(const GVPowerUpSprite& icon) const;
    bool onTouchBegan(const Touch& touch);
    void onTouchEnded();
    void checkPowerUpCount(GVPowerUpSprite& icon);
    void releasePowerUp();

    // GVGameManagerEffects.cpp
    void addMagnets();
    void freezePowerUpAction();
    void moveSnail();
    void releasefreezeAction();
    void displayFreezemodeOff();
    void healAction();
    void startAutoBotAction();
    void stopAutoBotpowerAction();
    void startMagnetAction();
    void stopMagnetAction();

    Sprite* powerUpSlider = nullptr;
    Sprite* buttonBase = nullptr;
    Sprite* buttonIcon = nullptr;
    std::size_t iconCycleIndex = 0;
    // From the touch on its icon to the end of its effect.
    GVPowerUpSprite* selectedPowerUp = nullptr;
    std::array<Props, 2> sides;
    float savedSpeed = 0;
    float savedDropTime = 0;
};

}  // namespace gorvel
