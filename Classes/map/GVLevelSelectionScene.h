// The level map: ten pieces side by side in one scroll view, with a button for each level, and the
// pop-ups that lead from a button to its match.
//
// A map is built once, from the saved keys, and never rebuilt in place: whatever changes the player's
// progress asks for a new one. It is complete without the network; replies only add to it.
#pragma once

#include "Classes/GVGameScene/LevelFile.h"
#include "Classes/Prelude.h"
#include "Classes/map/MapReplies.h"

namespace gorvel {

class GVLevelSelectionButton;
class GVUIButton;
struct ServerReply;

class GVLevelSelectionScene : public Layer {
public:
    // Without a usable level file there is no map, and this gives the mode carousel instead.
    static Scene* createScene();
    static GVLevelSelectionScene* create() { return engine::create<GVLevelSelectionScene>(); }
    bool init();

    // Starts decoding the map's large pictures. For screens that the map may follow.
    static void prefetchPictures();

    ScrollView* scrollView = nullptr;
    std::vector<Sprite*> mapPieces;
    std::vector<GVUIButton*> levelButtons;
    std::vector<GVLevelSelectionButton*> billboards;
    // The first stands on the second piece.
    std::vector<Sprite*> gates;
    GVLevelSelectionButton* energyButton = nullptr;
    GVLevelSelectionButton* backButton = nullptr;
    SkeletonNode* markerMonkey = nullptr;

private:
    // The build.
    void initialiseLevelUI();
    void addMapPieces();
    void addScrollPosition();
    void addAnimations();
    void addCornerButtons();
    void addLevelButton(int level);
    void addGates();
    void changeGateTexture(int gate);
    void reportProgress();
    Point pointOnPiece(int piece, Point fractions) const;
    void onClickLevel(const GVUIButton& button);
    // Closed levels stay disabled either way.
    void setLevelAndLoginButtonsEnabled(bool enabled);

    // The player's marker and the rate-us offer.
    void showUserMovementAnimation();
    void moveUserAnimation(GVUIButton* from);
    void placeMarker(GVUIButton* button, Point photoAt, int photoZ);
    void restMarkerOn(GVUIButton* button);
    void bringIntoView(const Node& button);
    void addRateUsPopup();
    void removeRateUsPopUP(Node* popup);
    void rateTheGame(Node* popup);

    // Keeping the device's progress and the game server's in step.
    void updateMapScreen();
    void onHttpRequestGetUnlockedLevel(const ServerReply& reply);
    void updateWithNewMapScreen();
    void getUserTopLevel();
    void onHttpRequestCompletedForTopLevel(const ServerReply& reply);
    void saveUserTopLevel();
    void onHttpRequestCompletedsaveUserTopLevel();

    // The billboards.
    void addBillBoard();
    void addLoginButton(GVLevelSelectionButton* billboard);
    void onClickBillboardLogin();
    void watchLogin(float seconds);
    void giveMapBack();
    void getEnvironmentHighScoreAndFbFriendList();
    // Named: the ids that the request asked about.
    void onHttpRequestCompleted(const ServerReply& reply, const std::set<std::string>& named);
    void addScoreBoard();
    void changeDisplayOfLeaderBoard(GVLevelSelectionButton* billboard);
    void addFriendlistInMapButton();

    // Lives, and the ways out.
    void checkLife(float seconds);
    void drawEnergyBars();
    void openStoreUI();
    void onClickAskAFriend();
    void goBackToGameModeScreen();
    void onExitButtonPressed(KeyCode key);

    // The level pop-up and its friends' scores.
    void loadGamePlayWithOutFriendList();
    void refreshScene(Sprite* base);
    void setMapEnabled(bool enabled);
    void setLevelPopUpRaised(Sprite* base, bool raised);
    void addFriendsPanel();
    void getFriendListForCurrentLevel(int levelId);
    void onHttpRequestCompletedFriendListForCurrentLevel(const ServerReply& reply,
                                                         const std::set<std::string>& named);
    void addFriendList();
    void addFriendCardsInView();

    // From Play to the match.
    void startLevel(Sprite* base);
    void showNoEnergy(Sprite* base);
    void onClickExitToMainMenu(Node* shade, Sprite* base);
    void showSplash();
    void onClickSkip();

    LevelFile levelFile;
    Sprite* markerFrame = nullptr;
    std::vector<Sprite*> energyBars;
    int shownLives = -1;
    float loginSeconds = 0;

    std::vector<topEnvironmentStructure> topEnvironments;
    std::vector<fbFriendListStructure> friendsOnMap;

    int selectedLevel = 0;
    bool levelPopUpShown = false;
    bool playPressed = false;
    bool skipEnabled = true;

    // The server's id of the level whose friends' scores are awaited, or 0.
    int pendingFriendLevel = 0;
    std::vector<fbFriendListStructureForCurrentLevel> friendsForLevel;
    Sprite* friendsPanel = nullptr;
    Label* friendsLoadingLabel = nullptr;
    // Null unless the open pop-up shows friends.
    ScrollView* friendsScrollView = nullptr;
    // Which of friendsForLevel have a card on it.
    std::vector<bool> friendCardsMade;
};

}  // namespace gorvel
