// The image button of every screen: a menu item with slots in which a screen notes what the button
// stands for, and the decorations that screens put on it. Decorations are its children, and each call
// adds new ones.
#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class GVUIButton;
class SpriteFromUrl;

class GVLevelSelectionButton : public ImageItem {
public:
    // Null when a picture cannot be loaded.
    static GVLevelSelectionButton* create(std::string_view normal, std::string_view selected,
                                          std::string_view disabled, Callback callback) {
        return engine::create<GVLevelSelectionButton>(normal, selected, disabled, std::move(callback));
    }
    static GVLevelSelectionButton* create(std::string_view normal, std::string_view selected,
                                          Callback callback = {}) {
        return create(normal, selected, {}, std::move(callback));
    }
    static GVLevelSelectionButton* create() { return engine::create<GVLevelSelectionButton>(); }

    // A day of the daily rewards.
    void addTreasureLabel(int day, int gold, int diamonds);
    void addRightMark();
    void addStoreTreeAnimation();
    void dailyRewardNotify();
    void stopWarning();

    // The badge on the main menu's Store button.
    void addSettingLabel(bool showBadge);

    // A billboard of the map. Environments are numbered from 1 here.
    void addConnectingLabel();
    void removeConnectingLabel();
    void addLeaderBoardDetails(std::string_view name, int environmentNumber, int leaderScore,
                               std::string_view leaderSocialId);
    void updateLeaderBoardDetails(std::string_view name, int leaderScore, std::string_view leaderSocialId);
    static void rotateLabels(Label* label);

    // The map's energy button. The label starts blank.
    void addLifeTimeRemaingLabel();

    void addLabel(int number);
    void addLoadingText();
    void removeLoadingText();

    int rewardDay = 0;
    int rewardGoldCoconuts = 0;
    int rewardDiamondCoconuts = 0;
    bool rewardArmed = false;
    int buttonId = 0;
    int tabId = 0;
    int environmentIndex = 0;
    int leaderIndex = 0;
    int powerUpId = 0;
    Label* connectingLabel = nullptr;
    Label* lifeTimeLabel = nullptr;
    Weak<GVUIButton> loginButton;
    std::string requestAction;
    Sprite* loadingTextSprite = nullptr;
    Label* leaderNameLabel = nullptr;
    Label* leaderScoreLabel = nullptr;
    SpriteFromUrl* leaderPicture = nullptr;
    std::string responseId;
    std::string requestId;

private:
    void addRewardAmount(int amount, double labelDivisor, std::string_view icon, double iconDivisor);
    Label* addBillboardLine(std::string_view text, const TextStyle& style, Point position, float tilt = -8);
    void showLeaderPicture(std::string_view leaderSocialId);

    Sprite* leaderFrame = nullptr;
};

}  // namespace gorvel
