/*
 * Decorates the button with child sprites and labels, mostly placed by fractions of its size.
 * Parts that change later are also kept in members: the update and remove methods work through
 * those pointers, so the matching add method has to come first. The billboard works this way, with
 * addLeaderBoardDetails building the name, score and frame that updateLeaderBoardDetails then
 * refills.
 */
#include "Classes/app/GVLevelSelectionButton.h"

#include "Classes/app/Keys.h"
#include "Classes/app/SpriteFromUrl.h"
#include "Classes/app/Styles.h"
#include "Classes/app/Urls.h"
#include "Classes/app/Widgets.h"

namespace gorvel {

namespace {

// The base style of the billboard; the lines take copies of it with another colour or size.
constexpr TextStyle billboardText{.font = fonts::rocko, .size = 15, .italic = true};
constexpr TextStyle billboardScore = billboardText.withColor({214, 47, 18});

}  // namespace

void GVLevelSelectionButton::addTreasureLabel(int day, int gold, int diamonds) {
    constexpr std::string_view goldIcon = "MenuScene/Store/Coconut icon single.PNG";
    add(Sprite::create(fmt::format("MenuScene/Store/{}.PNG", day)), at(0.5, 1 / 1.75));
    // Gold alone stands around the middle, with its label at 1/2.8, about 0.36, and its icon at
    // 1/1.6, about 0.63. With diamonds it moves right, to about 0.56 and 0.77, which leaves the
    // left side for the diamonds at about 0.22 and 0.37.
    if (diamonds == 0) {
        addRewardAmount(gold, 2.8, goldIcon, 1.6);
    } else {
        addRewardAmount(gold, 1.8, goldIcon, 1.3);
        addRewardAmount(diamonds, 4.5, "MenuScene/Store/Diamond icon single.PNG", 2.7);
    }
}

// The divisors are turned into fractions of the width, so a larger one lies further left. Callers
// pass the label the larger divisor, which puts the number before its icon.
void GVLevelSelectionButton::addRewardAmount(int amount, double labelDivisor, std::string_view icon,
                                             double iconDivisor) {
    add(Sprite::create(icon), at(1 / iconDivisor, 1 / 4.8));
    add(Label::create(std::to_string(amount), styles::amount), at(1 / labelDivisor, 1 / 4.8));
}

void GVLevelSelectionButton::addRightMark() {
    add(Sprite::create("MenuScene/Store/Check mark.PNG"), at(0.5, 1 / 1.75), 20);
}

void GVLevelSelectionButton::addStoreTreeAnimation() {
    auto* tree = add(SkeletonNode::create("Animation/Storescreen/skeleton", 0.6f), at(1 / 2.1, 1 / 2.4), 10);
    // Without the skeleton the button just goes without a tree.
    if (!tree) return;
    tree->play(1, "animation", true);
    tree->setScale(0.75f);
}

void GVLevelSelectionButton::dailyRewardNotify() {
    run(pulse(0.3, 1.1f, 0.99f));
}

void GVLevelSelectionButton::stopWarning() {
    stopActions();
    // The pulse can be stopped at any point between its two scales, so the normal size has to be
    // put back.
    setScale(1);
}

void GVLevelSelectionButton::addSettingLabel(bool showBadge) {
    if (showBadge) add(Sprite::create("MenuScene/notify.PNG"), at(1 / 1.2, 1 / 1.2));
}

void GVLevelSelectionButton::addConnectingLabel() {
    const TextBox box{size().scaled(0.5, 0.8)};
    connectingLabel =
        add(Label::create("Loading...", billboardText.withColor({143, 0, 0}), box), at(0.6, 0.5), 11);
    connectingLabel->setRotation(-8);
}

void GVLevelSelectionButton::removeConnectingLabel() {
    // The slot is emptied in the same step, so that it never points to a removed label.
    removeChild(std::exchange(connectingLabel, nullptr));
}

void GVLevelSelectionButton::addLeaderBoardDetails(std::string_view name, int environmentNumber,
                                                   int leaderScore, std::string_view leaderSocialId) {
    // The keys count environments from 0: environment 3 reads the score at index 2. This label is
    // not kept in a member, so a later update leaves the player's own score as it is.
    const int ownBest = saved().get(keys::environmentScore(environmentNumber - 1));
    addBillboardLine(std::to_string(ownBest), billboardScore, at(0.8, 0.34));
    addBillboardLine("High Score:", billboardText.withColor({22, 114, 10}), at(0.55, 0.4));
    addBillboardLine("Your Score:", billboardText.withColor({219, 78, 1}), at(0.56, 0.3));
    leaderNameLabel = addBillboardLine(
        cutUtf8(name, 12) + "..", billboardText.withSize(19).withColor({66, 75, 217}), at(0.74, 0.65), -6);
    leaderScoreLabel = addBillboardLine(std::to_string(leaderScore), billboardScore, at(0.8, 0.44));
    leaderScoreLabel->setZ(10);
    // The frame must exist before showLeaderPicture runs, which does nothing without it.
    leaderFrame = add(Sprite::create("GameScene/MapBackGround/photo_circle.png"), at(0.4, 0.55), 10);
    showLeaderPicture(leaderSocialId);
}

void GVLevelSelectionButton::updateLeaderBoardDetails(std::string_view name, int leaderScore,
                                                      std::string_view leaderSocialId) {
    // Leader data that arrives before the billboard is built is dropped. The score label is made
    // in the same call as the name label, so one test covers both.
    if (!leaderNameLabel) return;
    leaderNameLabel->setText(shortName(name));
    leaderScoreLabel->setText(std::to_string(leaderScore));
    showLeaderPicture(leaderSocialId);
}

// The board is drawn at a slant; its lines follow that, and their letters are turned back upright.
Label* GVLevelSelectionButton::addBillboardLine(std::string_view text, const TextStyle& style, Point position,
                                                float tilt) {
    Label* label = add(Label::create(text, style), position, 11);
    label->setRotation(tilt);
    rotateLabels(label);
    return label;
}

void GVLevelSelectionButton::rotateLabels(Label* label) {
    // The turn of 10 goes against the line's own tilt of -8 or -6.
    label->styleLetters(0, label->text().size(), {.rotation = 10});
}

void GVLevelSelectionButton::showLeaderPicture(std::string_view leaderSocialId) {
    if (!leaderFrame) return;
    // The old picture goes first, or each update would stack another one in the frame.
    leaderFrame->removeChild(leaderPicture);
    leaderPicture =
        SpriteFromUrl::create(profilePictureUrl(leaderSocialId), "GameScene/MapBackGround/photo_mask.png");
    leaderFrame->add(leaderPicture, leaderFrame->at(0.518, 0.524), 10);
}

void GVLevelSelectionButton::addLifeTimeRemaingLabel() {
    lifeTimeLabel = add(Label::create(" ", styles::amount.withSize(40)), at(0.95, 0.5));
}

void GVLevelSelectionButton::addLabel(int number) {
    add(Label::create(std::to_string(number), styles::levelNumber), at(1 / 1.7, 1 / 3.7), 10);
}

void GVLevelSelectionButton::addLoadingText() {
    loadingTextSprite = add(Sprite::create("MenuLoadingScreen/loading_text.png"), centre());
    if (!loadingTextSprite) return;
    loadingTextSprite->setScale(0.5f);
    // The pulse swings around the scale of 0.5 set above, by 0.03 either way.
    loadingTextSprite->run(pulse(0.3, 0.53f, 0.47f));
}

void GVLevelSelectionButton::removeLoadingText() {
    removeChild(std::exchange(loadingTextSprite, nullptr));
}

}  // namespace gorvel
