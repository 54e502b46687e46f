// The hub of the game: the title, Play, and the way to the store, the settings and the player's friends.
//
// The store and the settings open on top of the menu, and are closed by building a new one. The saved
// scene number tells which of them is up.
#pragma once

#include "Classes/app/GVDataManager.h"
#include "Classes/app/GVLevelSelectionButton.h"

namespace gorvel {

class GVSettingLayer;
class GVStoreLayer;
struct ServerReply;

class GVMenuScene : public Layer {
public:
    static Scene* createScene() { return Scene::create(create()); }
    static GVMenuScene* create() { return engine::create<GVMenuScene>(); }
    bool init();

    // Starts decoding the menu's large pictures.
    static void prefetchPictures();

    // Closes the store or the settings.
    void onClickRereshPage();

    // Logs the hub's social profile in to the game server, from whichever screen. The reply takes the
    // busy indicator off the layer, if that is still there.
    static void loginToServer(Node* layer);

    // The Java side hands over friends' requests one at a time, then asks for them to be shown.
    static void updateFacebookResponseIds(const std::string& message, const std::string& senderName,
                                          const std::string& requestId, const std::string& responseId);
    void addResponseInScrollView();

    GVLevelSelectionButton* storeButton = nullptr;
    // The last ones opened on this menu.
    Weak<GVStoreLayer> storeLayer;
    Weak<GVSettingLayer> settingLayer;
    // The game server's date; 0 until it has answered.
    int serverDay = 0;
    int serverMonth = 0;
    int serverYear = 0;

private:
    enum class MenuButtonId {
        play = 0,
        settings = 1,
        store = 2,
        socialLogin = 3,
        leaderboard = 4,
        fanPage = 5,
        achievements = 6,
        invite = 7,
        askAFriendClosed = 12,
        askAFriendOpen = 13,
    };
    using Handler = void (GVMenuScene::*)();

    // The screen.
    void connectPlugins();
    void addMenuSceneUI();
    void addScenery();
    void addStage(Menu& menu);
    void addLeftButtons(Menu& menu);
    void addSocialButtons(Menu& menu);
    GVLevelSelectionButton* addMenuButton(Menu& menu, MenuButtonId id, std::string_view normal,
                                          std::string_view pressed, Handler handler);
    void accelerated(Acceleration acceleration);
    void checkLife(float);

    // The buttons.
    void onClickPlay();
    void onClickOpenSetting();
    void onClickOpenStore();
    void onClickOpensocialLogin();
    void onClickLogOut();
    void onClickOpenInvite();
    void onClickOpenLeaderBoard();
    void onClickOpenFaceBookFanPage();
    void onClickOpenAchievements();
    void leaveBareMenu();
    static bool isStoreCalledFor();

    static void onHttpRequestCompleted(const ServerReply& reply, Node* layer);

    // The drawer of friends' requests.
    void checkFaceBokkRequestPresent();
    void startBadgePoll();
    void checkResponseForNotificationDisplay(float);
    void checkResponsesScheduler(float);
    void moveAskAFreindBase();
    void slideDrawer(MenuButtonId state, Handler onArrival);
    void openAskAFriendLayer();
    void hideAskAFriendLayer();
    void movePopupInside();
    void removeRequestList();
    void showRequestStatus(std::string_view text);
    void showRequests();
    Sprite* createRequestRow(const GVDataManager::askALifeRequest& request);
    void onLevelYes(const GVLevelSelectionButton& sender);
    void onLevelNo(const GVLevelSelectionButton& sender);

    // The back key.
    void onExitButtonPressed(KeyCode key);
    void onAndroidBackButton();
    void onClickExitToMainMenu(Node* popup);

    Sprite* treeSprite = nullptr;
    Sprite* titleSprite = nullptr;
    Point treeHomePosition;
    Point titleHomePosition;

    GVLevelSelectionButton* askAFriendButton = nullptr;
    // Each is null unless it is shown.
    Sprite* askAFriendBadge = nullptr;
    ScrollView* requestListView = nullptr;
    // The last delivery held a request.
    bool hasPendingRequests = false;

    // The quit pop-up is up.
    bool isBackKeyHandling = false;
};

}  // namespace gorvel
