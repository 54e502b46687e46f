// One thing on a belt: a waste item, or a bubble, a bomb or a monster, whose own picture is transparent
// and only gives it its size. Other screens use it as a picture with a coconut counter or a skeleton.
#pragma once

#include "Classes/GVGameScene/LevelFile.h"
#include "Classes/Prelude.h"

namespace gorvel {

// Two taps on an item show its name.
enum class ItemTapState { ready = 1, firstTap = 2, overWrongBin = 3 };

class GVItemSprite : public Sprite {
public:
    // Null when the picture cannot be loaded.
    static GVItemSprite* create(std::string_view file) { return engine::create<GVItemSprite>(file); }
    static GVItemSprite* createWithSpriteFrame(const SpriteFrame& frame) {
        return engine::create<GVItemSprite>(frame);
    }
    static GVItemSprite* createWithSpriteFrameName(std::string_view name) {
        return createWithSpriteFrame(textures().frame(name));
    }
    // A coconut on its disc, with how many of them the player has.
    static GVItemSprite* createGoldCounter();
    static GVItemSprite* createDiamondCounter();

    // A special goes on showing its skeleton, but belongs in the entry's bin all the same.
    void becomeEntry(const ItemEntry& entry);
    bool isSpecial() const { return isBubble || isBomb || isMonster; }
    bool isLiveBomb() const { return isBomb && bombSeconds > 0 && !isBlasted; }
    bool canCarry(const GVItemSprite& other) const {
        return category == other.category && !isSpecial() && !isBlasted;
    }
    // Takes over the other's multiplier, and shows a copy of its picture.
    void stack(const GVItemSprite& other);

    void addItemCounter();
    void displayItemName(std::string_view name);
    void removeItemName();
    void unscheduleItemsCallBacks();

    void addLabel(int seconds);
    void changeLabel(int seconds);
    void addLabelMultiplier();
    void changeMultiplierLabel(int count);
    void addLifeLabel(int lives);
    void changeLifeLabel(int lives);
    // Blank until it is changed.
    void addLifeTimeRemaingLabel();
    void changeLifeTimeRemaingLabel(std::string_view text);

    // For the monster kinds 1, 3 and 2.
    void addMonster();
    void addMonster2();
    void addMonster3();
    void addBomb();
    void blastBomb();
    void addBubbleAnimation();
    void wiggleBubble();
    void removeBubbleAnimation();
    // Leaves nothing of the item to see but the thunderbolt's sparks.
    void blastParticleeffect();

    void itemshake();
    void stopShake();
    void initialRoatateItem();

    // Each `set` adds a counter box; `change` rewrites the one added last.
    void setGoldCoconutLabel(int count);
    void setDiamondCoconutLabel(int count);
    void changeGoldCoconutLabel(int count);
    void changeDiamondCoconutLabel(int count);

    void addMenuTreeAnimation();
    void addMenuMonkeyAnimation();
    void addSplashScreenTreeAnimation();

    WasteType category{};
    std::string displayName;
    std::string imagePath;
    // 0 is the left belt. While the item moves sideways, it is the belt that it is bound for.
    int beltIndex = 0;
    // How many items it stands for.
    int multiplier = 1;
    float baseScale = 0;
    ItemTapState tapState = ItemTapState::ready;

    bool isBubble = false;
    bool isBomb = false;
    bool isMonster = false;
    int tapsLeft = 0;
    int bombSeconds = 0;
    int monsterKind = 0;
    // Frames until a monster's next hop.
    int jumpCountdown = 0;

    // A finger or the magnet has it. It rides on regardless.
    bool isHeld = false;
    // The current touch has already moved it.
    bool swipeDone = false;
    // On its way to another belt; no bin takes it meanwhile.
    bool isShifting = false;
    ActionId shiftAction = noAction;
    bool isShaking = false;
    bool isShrinking = false;
    bool isMagnetised = false;
    bool isBlockedByBricks = false;
    // Struck by the thunderbolt: out of play, though not yet removed.
    bool isBlasted = false;

    Label* goldCoconutLabel = nullptr;
    Label* diamondCoconutLabel = nullptr;

private:
    void removeItemCounter(float);
    void removeItemCounterName(float);
    Label* addCounter(int count, double heightFraction);
    SkeletonNode* addSkeleton(std::string_view path, std::string_view animation, Point position, int z = 0);

    Label* bombLabel = nullptr;
    Label* multiplierLabel = nullptr;
    Label* lifeLabel = nullptr;
    Label* lifeTimeLabel = nullptr;
    Label* nameLabel = nullptr;
    Sprite* namePopup = nullptr;
    SkeletonNode* bombSkeleton = nullptr;
    SkeletonNode* bubbleSkeleton = nullptr;
    std::vector<Sprite*> stackedItems;
    ActionId shakeAction = noAction;
};

}  // namespace gorvel
