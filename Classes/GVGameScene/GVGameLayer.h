// The match layer: the state and the rules of a running match. What it shows are children of the match
// scene.
//
// Play is either running or halted. Lessons, bin events, a bomb's blast, the revive panel, a change of
// environment and the end all stop it with haltPlay(), and only sheduleAllMovements() starts it again.
// The pause menu does neither: it holds the director. Four rules keep these from tangling:
//  - there is one chain of items, pick to landing to pick, and a halt breaks it;
//  - an item leaves the match through removeItem() alone, which lets go of all that refers to it;
//  - a bin event that falls due during a lesson waits for it, and no lesson starts during a halt;
//  - updateControls() works out from the state which buttons work; nothing else switches them.
#pragma once

#include "Classes/GVGameScene/GVBinSprite/GVBinSprite.h"
#include "Classes/GVGameScene/GVConveyorBeltSprite/GVConveyorSprite.h"
#include "Classes/GVGameScene/GVItemSprite/GVItemSprite.h"
#include "Classes/GVGameScene/GVPowerUPSprite/GVPowerUpSprite.h"
#include "Classes/GVGameScene/MatchRules.h"

namespace gorvel {

class GVGameManager;
class GVGameScene;
class GVLevelManager;
class GVLevelSelectionButton;
class LessonStage;
enum class ResultKind;

// What is being taught. Each of the first-match lesson's steps leads to the next.
enum class Lesson {
    none,
    // The first match.
    awaitingFirstItem,
    sidewaysSwipe,
    downSwipe,
    firstSlide,
    binRules,
    stacking,
    powerUps,
    // The first bubble, monster or bomb: on its way, then on the belt with its page open.
    awaitingSpecial,
    special,
};

class GVGameLayer : public Layer {
public:
    static GVGameLayer* create() { return engine::create<GVGameLayer>(); }

    // Builds the belts, the bins and the HUD strip, once the HUD has its pause button.
    void initialiseBinConveorUI();
    // Starts play, and enables the pause button and the power-up bar as far as a lesson allows.
    void initialiseGameUI();

    // Stops the belts, the clocks and the chain of items; an item in mid-slide is dropped.
    void haltPlay();
    void sheduleAllMovements();
    bool isPlaying() const { return isScheduled(&GVGameLayer::update); }

    // A raised front is drawn over everything, so whatever covers the bins lowers them first.
    void lowerBinFronts();
    void raiseBinFronts();
    // The layer's side of the pause menu: it ends the touch under way, takes no more, hides the plain
    // items, lowers the bin fronts and holds a bomb's ticking; and undoes all that.
    void setPaused(bool paused);

    // The two ways out of the revive panel. Each does nothing once the matter is settled.
    void removeReviveLayer();
    void skipReviveLayer();
    void saveScoreInServer();

    // For the power-ups.
    bool forbidsPowerUps() const;
    float& beltSpeed();
    float& itemInterval();
    void healBins(float amount);
    void addSeconds(int seconds);
    void addHealEffect(Point position);
    void blastItems();
    void clearBelts();

    // On the belts, in order of appearance. One that slides or is still falling is not among them.
    std::vector<GVItemSprite*> items;
    // Each from left to right.
    std::array<GVBinSprite*, 3> bins{};
    std::array<GVConveyorSprite*, 3> belts{};
    std::array<GVConveyorSprite*, 3> dispatchers{};
    // Null while no wall stands.
    GVPowerUpSprite* bricksSprite = nullptr;
    TouchListener* touchListener = nullptr;

    int score = 0;
    int lostPoints = 0;
    int timeLeft = fullClock;
    bool lostByBomb = false;
    // Won or lost for good.
    bool isOver = false;
    // No item may be picked.
    bool itemsStopped = false;
    // Checks, 100 frames apart, before an untouched match pauses itself.
    int idleCountdown = idleChecks;
    Lesson lesson = Lesson::none;

    // The pace of a run; a level's is the level manager's.
    int endlessNumberOfItems = 5;
    float movementSpeed = 1.75;
    float itemDropTime = 1.325;
    int playSeconds = 0;

    ItemCounter counter;
    Recurrence bubbles{15, &LevelEntry::itemBubble, 59};
    Recurrence monsters{23, &LevelEntry::itemMonster, 79};
    Recurrence bricks{30, &LevelEntry::brick, 99};
    Recurrence bombs{40, &LevelEntry::itemBomb, 109};
    Recurrence swaps{18, &LevelEntry::binSwap, 119};
    Recurrence morphs{24, &LevelEntry::binMorph, 149};
    Recurrence rotations{40, &LevelEntry::binRotate, 199};

private:
    static constexpr int idleChecks = 20;
    // Where the bins of three places go: the one at place i to place order[i].
    using BinOrder = std::array<int, 3>;
    using Step = void (GVGameLayer::*)();

    GVGameScene& scene() const;
    GVGameManager& powerUpLayer() const;
    static GVLevelManager& definition();
    static bool isMode(GameMode mode);
    static int generateRandomNumbers(int high, int low) { return world().randomInt(low, high); }

    // GVGameLayer.cpp
    void startClocks(double itemCountSeconds, double speedSeconds);
    void update(float);
    void checkIfUserIsIdle();
    void onExitButtonPressed();
    void updateControls();
    void removeItem(GVItemSprite* item);

    // GVGameLayerBelts.cpp
    void addConveyorBelt();
    void addStripes(int belt);
    void lineMovement(float speed);
    void addDispatcher();
    void animateMonkeys(void (GVConveyorSprite::*animation)(int));
    Point spawnPoint(int belt) const;

    // GVGameLayerBins.cpp
    void addBin();
    void binProperties(GVBinSprite* bin, WasteType type);
    Point binPlace(int place) const;
    void addHudStrip();
    void addClock(Node* box);
    void displayScoreAndHighScoreSimultaneously(float);
    void showHudTexts();
    void showTime();

    // GVGameLayerItems.cpp
    void resumeItemsAfter(double seconds);
    void addItems();
    const ItemEntry& additem(int numberOfItems);
    void generateSpecificItems(const ItemEntry& entry, int belt);
    void moveDisplayImage(double seconds, int belt);
    void addItemInBelt(const ItemEntry& entry, int belt);
    GVItemSprite* createItem(const ItemEntry& entry);
    // Null in a run.
    static const LevelEntry* levelRules();
    bool isDue(const Recurrence& recurrence) const;
    void itemmDropFromSky(GVItemSprite* item);
    void joinBelt(GVItemSprite* item);

    // GVGameLayerMovement.cpp
    void updateItemMovement(float speed);
    bool isBesideWall(const GVItemSprite& item) const;
    void applyMagnet(GVItemSprite* item);
    void changeItemPosition(GVItemSprite* item);
    void shiftItem(GVItemSprite* item, int belt, double seconds, Action afterwards);
    float binRim() const;
    void checkCollisionOfItemWithBin();
    void warnOfWrongBin(GVItemSprite* item);
    int beltUnder(const GVItemSprite& item) const;
    bool checkItemIsPresentInConveyor(const GVItemSprite& item) const;
    GVBinSprite* binReachedBy(const GVItemSprite& item) const;
    int placeOfBin(WasteType type) const;

    // GVGameLayerTouch.cpp
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    GVItemSprite* itemToGrab(Point location) const;
    void endGrab();
    void swipeItems(int direction);
    void swapItem(GVItemSprite* item);
    bool checkItemCanBeMovedDown() const;
    void startSlide();
    void moveDuplicateImage(float);
    GVItemSprite* endSlide();
    void stackOnto(GVItemSprite* partner);
    void tapItem(GVItemSprite* item);

    // GVGameLayerSpecials.cpp
    GVItemSprite* createBubble();
    GVItemSprite* createMonster();
    GVItemSprite* createBomb();
    void popBubble(GVItemSprite* item);
    void killMonster(GVItemSprite* item);
    void defuseBomb(GVItemSprite* item);
    void rewardPest(int points, const Key<int>& total, Achievement achievement);
    void jumpMonsterItems(GVItemSprite* item);
    void bombCountDown(float);
    void explode(GVItemSprite* bomb);
    bool hasLiveBomb() const;
    void addBricks();
    void removeBricks();
    void addEffect(std::string_view file, Point position, int z);
    void addBubblePopEffect(Point position);
    void addEffectWhenItemsCobine(Point position);
    void addSmokeWhenBombDiffused(Point position);
    void addMonsterClicked(const GVItemSprite& monster);

    // GVGameLayerScoring.cpp
    void dropIntoBin(GVBinSprite* bin, GVItemSprite* item);
    void increasBinHealthMeter(GVBinSprite* bin, const GVItemSprite& item);
    void decreaseBinHealthMeter(GVBinSprite* bin, const GVItemSprite& item);
    void checkMonsterState(const GVItemSprite& item, GVBinSprite* bin);
    void countDisposal(const GVItemSprite& item);
    void addPoints(int points);
    void fillBin(GVBinSprite* bin, float amount);
    void drainBin(GVBinSprite* bin, float amount);
    void showLowHealth(GVBinSprite* bin);
    void loseIfEmpty(const GVBinSprite& bin);
    void winIfAllFull();

    // GVGameLayerBinEvents.cpp
    void checkBinConditions();
    bool mayAnnounceBinEvent() const;
    void announce(double seconds, Step event);
    void runWhenNoLesson(Step event);
    void haltForBinEvent(double seconds);
    void cancelBinEvent();
    void startBinGlow();
    void stopBinGlow();
    static BinOrder randomExchange();
    void reorderBins(const BinOrder& order);
    void moveBins(const BinOrder& order);
    void swapTwoBins();
    void moveBinRight();
    void moveBinLeft();
    void morphBins();
    void unMorphBin();
    void abbBinTutorialImage();
    void onCLickNextInTutorialForBin();

    // GVGameLayerRun.cpp
    bool continuesRun() const;
    void startTimer(float);
    void decreaseTime(float);
    void increaseItemNumbers(float);
    void increaseMovementSpeedForEndlessMode(float);
    void changeEnvironment();
    void saveRun();
    void restoreRun();

    // GVGameLayerLessons.cpp
    bool isFirstLessonDue() const;
    void armLesson(GVItemSprite* item);
    void openLesson(GVItemSprite* item);
    void teachSidewaysSwipe(GVItemSprite* item);
    void teachDownSwipe();
    void addbinHealthTutorialScreen();
    void onCLickNextInTutorial();
    void markLessonSeen(const GVItemSprite& special);
    void removeTutorialScreen();

    // GVGameLayerEnding.cpp
    void interruptPlay();
    void loseOrOfferRevive();
    void reviveLayer();
    void openWatchAds();
    void reviveWIthCoconut();
    void closeRevivePanel();
    void makeGameOver();
    void gameLostAnimation(ResultKind kind);
    void winLevel();
    void endMatch();
    void makeItemDisable();
    void callGameOver();

    struct Stripe {
        GVConveyorSprite* sprite;
        int belt;
    };
    std::vector<Stripe> stripes;
    std::array<Sprite*, 3> baskets{};

    Label* scoreLabel = nullptr;
    Label* scoreCaption = nullptr;
    Label* levelLabel = nullptr;
    Label* levelCaption = nullptr;
    Label* timeLabel = nullptr;
    Sprite* clockFace = nullptr;
    RadialProgress* timeBar = nullptr;
    bool showingBestScore = false;
    // The score box changes from its second turn on.
    int scorePhase = 0;

    bool playStarted = false;
    int idleFrameCount = 0;
    // Zero until the environment's clock has drawn it.
    int environmentChangeTens = 0;
    bool curtainShown = false;

    // Carries the timers of the chain of items, so that they can all be stopped at once.
    Node* itemChain = add(Node::create(), {});
    Sprite* nextItemPreview = nullptr;
    int itemListIndex = 0;
    int beltCycleIndex = 0;
    int monsterKind = 0;
    std::optional<WasteType> lastCategory;

    GVItemSprite* selectedItem = nullptr;
    // A slide outlasts the touch that began it.
    GVItemSprite* slidingItem = nullptr;

    // Carries the timers of the bin event that is announced or running.
    Node* binEventClock = add(Node::create(), {});
    bool binEventActive = false;
    // From the first swap's glow until the page that explains it is closed.
    bool binTutorialDue = false;
    GVBinSprite* morphedBin = nullptr;
    // The unmorph outlasts a revive and waits for play to run again; the end of the match drops it, and
    // the bin stays as it is.
    ActionId unmorphTimer = noAction;

    LessonStage* lessonStage = nullptr;
    GVItemSprite* lessonItem = nullptr;
    // The only sideways swipe that the first lesson accepts: +1 is to the right.
    int tutorialDirection = 0;

    // Halted by a blast, the revive panel, a change of environment or the end.
    bool binEventsHalted = false;
    bool reviveOffered = false;
    Node* revivePanel = nullptr;
};

}  // namespace gorvel
