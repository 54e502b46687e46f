// A bin at the foot of a belt, with its health bar, its glow, and a front with a face, which is drawn
// over the items that drop in. The result screen uses a bare one to hold a star.
#pragma once

#include "Classes/GVGameScene/WasteType.h"
#include "Classes/Prelude.h"

namespace gorvel {

class GVBinSprite : public Sprite {
public:
    static constexpr float startingHealth = 15;

    // Null when the picture cannot be loaded.
    static GVBinSprite* create(std::string_view file) { return engine::create<GVBinSprite>(file); }

    // Health runs from 0 to 100. The timer mode's bins have none.
    void setHealthBar();
    float health() const { return healthBar->percent(); }
    // What the rules go by.
    int wholeHealth() const { return static_cast<int>(health()); }
    void changeHealth(float delta) { healthBar->setPercent(health() + delta); }
    void changeHealthForEndless(float value) { healthBar->setPercent(value); }
    void changeBinHealthToGreen();
    void changeBinHealthToYellow();
    void changeBinHealthToRed();
    // The warning is a red fill and a pulse; stopping it leaves a yellow fill, and any move alone.
    void binWarningHealtAction();
    void stopWarning();

    void addBinMask(WasteType type);
    // Takes another look and type, with a slow blink.
    void morphInto(WasteType type, std::string_view image);
    // Raised, the front covers the items, and every overlay too.
    void increaseBinMask();
    void decreaseBinMask();

    // Two moods, and four reactions that return to the mood that they started from.
    void keepBinHappy();
    void keepBinSad();
    void binNormalToHappyHappyToNorma();
    void binSadToNormalNormalToSad();
    void binhappyToNormalNormalToHappy();
    void normalToSadSadToNormal();

    void setBinGlow(WasteType type);
    void glowBin();
    void stopGlow();

    void addMedicalShredEffect();
    void addOfficeShredEffect();
    void addOrganicShredEffect();
    void addPaperShredEffect();
    void addPlasticShredEffect();

    void makeStarPopUp(bool isStatic);

    // What it takes now, and what it takes when it is not morphed. Its counts belong to the second.
    WasteType binType{};
    WasteType ownType{};
    std::string binImage;

    bool isFull = false;
    bool isGlowing = false;
    bool warningActive = false;
    // A stack counts as all of its items.
    int rightItemCount = 0;
    int wrongItemCount = 0;

    LoadingBar* healthBar = nullptr;
    Sprite* binMask = nullptr;
    SkeletonNode* binExpression = nullptr;

private:
    void addBinNormaLExpression();
    void changeBinMask(WasteType type);
    void react(std::string_view there, std::string_view back, std::string_view mood);
    void addShredEffect(std::string_view path);

    Sprite* binGlow = nullptr;
    ActionId warningAction = noAction;
};

}  // namespace gorvel
