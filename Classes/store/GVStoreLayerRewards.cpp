// The tab on which the day's reward is collected. It only reads the streak, which the main menu's
// check moves on.
#include "Classes/app/GVGoogleAnalytics.h"
#include "Classes/app/GVLevelSelectionButton.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/HBGameUtility.h"
#include "Classes/app/Styles.h"
#include "Classes/app/Wallet.h"
#include "Classes/app/Widgets.h"
#include "Classes/store/GVStoreLayer.h"
#include "Classes/store/SavedStreak.h"

namespace gorvel {

namespace {

constexpr TextStyle countdownStyle{.font = fonts::arial, .size = 20, .outline = {{0, 0, 161, 220}, 2}};
// About 100 / 24, so that a whole day fills the meter: hour 12 gives 50.04 and hour 23 gives
// 95.91.
constexpr float meterPercentPerHour = 4.17f;

// An armed button pulses, and collects the reward when it is tapped.
void setArmed(GVLevelSelectionButton& button, bool armed) {
    // Kept beside the enabled state because onCollectAllClick calls onRewardClick directly, where
    // only this flag tells the due day from the others.
    button.rewardArmed = armed;
    button.setEnabled(armed);
    if (armed) {
        button.dailyRewardNotify();
    } else {
        button.stopWarning();
    }
}

// The strip starts a tenth further on for each day, which alone would leave the last days off screen.
void scrollToDay(ScrollView& strip, const GVLevelSelectionButton& button) {
    strip.jumpToPercent(static_cast<float>(button.rewardDay - 1) * 10);
    // The offset that brings a point three quarters of a width past the button's x to the screen's
    // right edge. With x 900, width 200 and a screen of 768 it is 900 + 150 - 768 = 282. The
    // larger offset wins, so this never scrolls back.
    const float inView = button.x() + button.width() * 0.75f - screen().width;
    strip.jumpToOffset(std::max(strip.offset(), inView));
}

}  // namespace

void GVStoreLayer::loadDailyRewardLayer() {
    beginTab(StoreTab::dailyRewards);
    loadDailyRewardspage();
}

// Builds the page from the top down, and the order matters: the tree is placed against the timer's
// base, and arming and ticking go through buttons that addCoconutTree and addDayStrip have to
// create first.
void GVStoreLayer::loadDailyRewardspage() {
    schedule(&GVStoreLayer::setRemainingTime, 1.0);
    disableButtons(StoreTab::dailyRewards);

    // Offline, the server cannot have said what day it is.
    const int dueDay = HBGameUtility::checkIsNetworkAvailable() ? savedStreak().waitingDay() : 0;
    addCoconutTree(*addTimer());
    addDayStrip(dueDay);
    armCollectButtons(dueDay);
    if (dueDay == 0) collectAllButton->setOpacity(0);
    // The day buttons are new and bear no ticks yet. With the old count kept, addTickMark would
    // pass over the days ticked on an earlier visit.
    tickedDays = 0;
    addTickMark();
}

// Creates the meter and the label that setRemainingTime updates, and returns the base so that the
// tree can be placed against it.
Sprite* GVStoreLayer::addTimer() {
    auto* base = Sprite::create("MenuScene/Store/Timer base.PNG");
    contentPanel->add(base, {screen().centre().x, contentPanel->height() * 0.64 + base->height()}, 3);
    timeMeter = LoadingBar::create("MenuScene/Store/Timer uper part.PNG", 0);
    timeMeter->setName("LoadingBar");
    contentPanel->add(timeMeter, base->position(), 3);

    countdownLabel =
        contentPanel->add(Label::create("", countdownStyle), {base->x(), contentPanel->height() * 0.695}, 10);

    auto* icon = contentPanel->add(Sprite::create("MenuScene/Store/Timer Icon.PNG"),
                                   {base->boundingBox().x, base->y()}, 4);
    addCoconutCounters(icon->x() - icon->width(), 1 / 3.2);
    return base;
}

void GVStoreLayer::addCoconutTree(const Sprite& timerBase) {
    auto* base = Sprite::create("MenuScene/Store/Coconut tree base.PNG");
    contentPanel->add(base, {timerBase.x(), timerBase.boundingBox().top() - base->height() / 2}, 2);
    const Point foot = base->position() - Point(0, base->height() / 2.2);

    // The tree and the button at its foot do the same thing, and armCollectButtons arms and
    // disarms them together.
    const auto collect = [this] { onCollectAllClick(); };
    auto* menu = contentPanel->add(Menu::create(), {}, 3);
    coconutTreeButton = GVLevelSelectionButton::create("MenuScene/Store/Coconut tree.PNG", {}, collect);
    menu->add(coconutTreeButton, foot + Point(0, coconutTreeButton->height() / 2));
    coconutTreeButton->addStoreTreeAnimation();
    collectAllButton = GVLevelSelectionButton::create("MenuScene/Store/Collect all btn.PNG", {}, collect);
    menu->add(collectAllButton, foot);
}

void GVStoreLayer::addDayStrip(int dueDay) {
    const Size size = contentPanel->size().scaled(1, 0.2);
    auto* strip = createScrollList(ScrollView::Direction::horizontal, size);
    // The content is 0.7 * 2.8 = 1.96 times as wide as the strip. Day 7 stands at 0.15 + 0.25 * 6
    // = 1.65 strip widths, so it still lies within.
    strip->setContentSize(size.scaled(0.7 * 2.8, 1));
    contentPanel->add(strip, {screen().x, contentPanel->y() - contentPanel->height() / 3}, 1201);
    // Where the strip stays when no reward is due, since a due day of 0 matches none of the
    // buttons below.
    strip->jumpToPercent(10);

    auto* menu = strip->content()->add(Menu::create(), {}, 3);
    // Drops the pointers to the buttons of an earlier visit; addRewardsData enters the new ones in
    // the order of the days.
    dailyRewardButtons.clear();
    // The table of rewards sets the length: the loop ends at the first day without an entry.
    for (int day = 1; isRewardDay(day); ++day) {
        auto* button = GVLevelSelectionButton::create("MenuScene/Store/Day counter.PNG", {});
        button->setCallback([this, button] { onRewardClick(*button); });
        menu->add(button, strip->at(0.15 + 0.25 * (day - 1), 0.5));
        addRewardsData(*button, day);
        if (day == dueDay) scrollToDay(*strip, *button);
    }
}

// Gives the button all that a later tap needs, so that collecting does not go back to the table.
// The day must be a reward day, as it indexes the table from 1.
void GVStoreLayer::addRewardsData(GVLevelSelectionButton& button, int day) {
    const DailyReward& reward = dailyRewards[day - 1];
    button.rewardDay = day;
    button.rewardGoldCoconuts = reward.gold;
    button.rewardDiamondCoconuts = reward.diamonds;
    button.addTreasureLabel(day, reward.gold, reward.diamonds);
    dailyRewardButtons.push_back(&button);
}

// Day 0 disarms them all.
void GVStoreLayer::armCollectButtons(int dueDay) {
    for (auto* button : dailyRewardButtons) setArmed(*button, button->rewardDay == dueDay);
    setArmed(*coconutTreeButton, dueDay != 0);
    setArmed(*collectAllButton, dueDay != 0);
}

// Ticks the days that have passed or been collected, each of them once.
void GVStoreLayer::addTickMark() {
    const int collected = saved().get(keys::rewardCollected, true) ? saved().get(keys::lastCollectedDay) : 0;
    // On day 4 of the streak, days 1 to 3 have passed. Once day 4 is collected as well, the saved
    // day raises this from 3 to 4.
    const int days = std::max(savedStreak().day - 1, collected);
    for (auto* button : dailyRewardButtons) {
        // The lower bound keeps a second call, after a reward is collected, from adding another
        // mark to a day that has one.
        if (button->rewardDay > tickedDays && button->rewardDay <= days) button->addRightMark();
    }
    tickedDays = std::max(tickedDays, days);
}

void GVStoreLayer::onRewardClick(const GVLevelSelectionButton& button) {
    if (!button.rewardArmed) return;
    playClick();
    logEvent("Store", "DailyReward", fmt::format("Day {}", button.rewardDay));
    // Disarming comes before the payout, so neither another tap nor the rest of
    // onCollectAllClick's loop can collect again.
    armCollectButtons(0);
    collectAllButton->run(fadeTo(0.5, 0));

    // Both values must be saved before addTickMark, which reads them to tick this day. The first
    // also makes setRemainingTime switch to the countdown.
    saved().set(keys::rewardCollected, true);
    saved().set(keys::lastCollectedDay, button.rewardDay);
    addCoconutInDailyRewards(button);
    addTickMark();
}

// Of the days, only the one that is due answers.
void GVStoreLayer::onCollectAllClick() {
    for (const auto* button : dailyRewardButtons) onRewardClick(*button);
}

void GVStoreLayer::addCoconutInDailyRewards(const GVLevelSelectionButton& button) {
    wallet::add(keys::goldCoconuts, button.rewardGoldCoconuts);
    wallet::add(keys::diamondCoconuts, button.rewardDiamondCoconuts);
    showBalances();
}

// Stops the climb as well as the clock, since the meter may be halfway up, and sets the step back
// so that the next climb starts from empty.
void GVStoreLayer::stopCountdown() {
    unschedule(&GVStoreLayer::setRemainingTime);
    unschedule(&GVStoreLayer::graduallyIncreaseTime);
    timeMeterStep = 0;
}

// Runs once a second while the page is scheduled. With the reward collected it shows the time left
// until local midnight; with one still to collect it blanks the label and fills the meter.
void GVStoreLayer::setRemainingTime(float) {
    const std::tm now = world().localTime();
    currentHour = now.tm_hour;
    if (saved().get(keys::rewardCollected)) {
        const auto [hours, minutes, seconds] = timeUntilMidnight(now);
        // The parts are not padded: 5 hours, 7 minutes and 9 seconds read 5:7:9.
        countdownLabel->setText(fmt::format("{}:{}:{}", hours, minutes, seconds));
        // Started again on every tick, so that the meter follows when the hour changes. Once it
        // has caught up, a single call finds nothing to climb and unschedules itself.
        schedule(&GVStoreLayer::graduallyIncreaseTime, 0.1);
    } else {
        countdownLabel->setText(" ");
        changeTimeMeter(100);
    }
}

// Climbs to the hour a step at a time, and drops back to it when midnight has passed.
void GVStoreLayer::graduallyIncreaseTime(float) {
    // At 15 o'clock the step rises from 0 to 15 in 15 calls and the meter ends at 62.55. When the
    // hour goes from 23 to 0, the minimum is 0 and the meter empties at once.
    timeMeterStep = std::min(timeMeterStep + 1, currentHour);
    changeTimeMeter(static_cast<float>(timeMeterStep) * meterPercentPerHour);
    if (timeMeterStep == currentHour) unschedule(&GVStoreLayer::graduallyIncreaseTime);
}

void GVStoreLayer::changeTimeMeter(float percent) {
    timeMeter->setPercent(percent);
}

}  // namespace gorvel
