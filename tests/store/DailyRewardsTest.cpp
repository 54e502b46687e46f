/*
 * Plays the daily rewards through the store's own page, against a game server whose clock the
 * tests set. A test writes a saved streak or collects a reward, then goes back to a new main menu,
 * which gets the date from the server and moves the streak on, and opens the store again to read
 * the page. The saved keys are shared by the menu, the page and the tests, so a streak has to be
 * written before the menu that is to judge it.
 */
#include <climits>

#include "Classes/app/GVLevelSelectionButton.h"
#include "Classes/menu/GVMenuScene.h"
#include "StoreGame.h"
#include "driver/ScriptedServer.h"

namespace gorvel {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr year_month_day firstDay = 2026y / March / 10;

struct DailyRewards : testing::Test {
    // The due date is the day after the reward's own day, and the count is one more than its
    // number. So 2026-3-11 with count 4, seen on 10 March, is today's reward, the third; 2026-3-10
    // with count 4 and collected was taken yesterday, and the fourth comes next.
    void saveStreak(int year, int month, int day, int dailyCount, bool collected) {
        saved().set(keys::rewardDueYear, year);
        saved().set(keys::rewardDueMonth, month);
        saved().set(keys::rewardDueDay, day);
        saved().set(keys::dailyCount, dailyCount);
        saved().set(keys::rewardCollected, collected);
    }

    static std::string savedStreak() {
        return fmt::format("{}-{}-{} count {} {}", saved().get(keys::rewardDueYear),
                           saved().get(keys::rewardDueMonth), saved().get(keys::rewardDueDay),
                           saved().get(keys::dailyCount),
                           saved().get(keys::rewardCollected) ? "collected" : "waiting");
    }

    // From the store, by way of a new main menu.
    void comeBackOn(year_month_day date) {
        // Needs the store open. setTime runs long enough for the server to see the new time before
        // the new menu asks for it, and the badge belongs to the menu, so it is read before the
        // store opens.
        game.setTime(date);
        game.leaveStore();
        badged = game.shows(pictures::badge);
        game.openStore();
    }

    ScrollView& strip() const { return *game.the<ScrollView>(); }
    GVLevelSelectionButton& dayButton(int day) const {
        Node* button = strip().content()->children().at(0)->children().at(day - 1);
        return dynamic_cast<GVLevelSelectionButton&>(*button);
    }

    // A letter a day: '!' can be collected, 'v' is ticked once, '.' is neither.
    std::string week() const {
        std::string days;
        for (int day = 1; day <= 7; ++day) {
            const auto ticks = std::ranges::count_if(dayButton(day).children(), [](Node* child) {
                const auto* sprite = dynamic_cast<Sprite*>(child);
                return sprite && sprite->picture() == "MenuScene/Store/Check mark.PNG";
            });
            // An enabled button reads '!' whatever its ticks, and '?' stands for more than one
            // tick, which no expected week contains.
            days += dayButton(day).isEnabled() ? '!' : ticks == 0 ? '.' : ticks == 1 ? 'v' : '?';
        }
        return days;
    }

    float meter() const { return game.the<LoadingBar>()->percent(); }

    StoreGame game;
    bool badged = false;
};

TEST_F(DailyRewards, PaySevenDaysOverAYearsEndAndThenStartAgain) {
    // The counters start at 3/3. The seven days pay 3, 5, 8, 10, 14, 18 and 20 gold, with 1
    // diamond on the sixth and 3 on the seventh, which makes 81/7; the eighth morning pays the
    // first day's 3 again.
    const struct {
        const char* week;
        const char* counters;
    } mornings[] = {{"!......", "6/3"},  {"v!.....", "11/3"}, {"vv!....", "19/3"}, {"vvv!...", "29/3"},
                    {"vvvv!..", "43/3"}, {"vvvvv!.", "61/4"}, {"vvvvvv!", "81/7"}, {"!......", "84/7"}};
    game.launchInto("Energy");
    sys_days date = 2026y / December / 28;
    for (int count = 0; const auto& morning : mornings) {
        // From here on count is one higher: the eighth morning has day 7 % 7 + 1 = 1 but count 8,
        // so it takes no second picture of day 1.
        const int day = count++ % 7 + 1;
        SCOPED_TRACE(count);
        saved().set(keys::answeredRequestIds, "17,");
        comeBackOn(date);
        EXPECT_TRUE(badged);
        EXPECT_EQ(saved().get(keys::answeredRequestIds), "");
        EXPECT_EQ(week(), morning.week);
        EXPECT_LE(dayButton(day).toScreen().apply(dayButton(day).at(1, 0)).x, screen().right());
        if (count == 1 || count == 4 || count == 7) game.screenshot(fmt::format("store-rewards-day-{}", day));

        game.tap(&dayButton(day));
        EXPECT_EQ(game.counters(), morning.counters);
        EXPECT_EQ(game.storeEvents().back(), fmt::format("DailyReward: Day {}", day));

        // The first menu of a new day empties the answered requests; a second one on the same date
        // has to leave them.
        saved().set(keys::answeredRequestIds, "17,");
        comeBackOn(date);
        EXPECT_FALSE(badged);
        EXPECT_EQ(saved().get(keys::answeredRequestIds), "17,");
        EXPECT_EQ(week(), std::string(day, 'v') + std::string(7 - day, '.'));
        date += days(1);
    }
    EXPECT_EQ(savedStreak(), "2027-1-5 count 2 collected");
}

TEST_F(DailyRewards, StartAgainAfterAMissedDayOrARewardLeftLying) {
    saveStreak(2026, 3, 10, 4, true);
    game.launchInto("Daily Rewards");
    EXPECT_EQ(week(), "vvv!...");
    game.tap(pictures::collect);

    comeBackOn(2026y / March / 12);
    EXPECT_EQ(week(), "!......");
    game.tap(pictures::collect);
    comeBackOn(2026y / March / 13);
    EXPECT_EQ(week(), "v!.....");
    comeBackOn(2026y / March / 14);
    EXPECT_EQ(week(), "!......");
}

TEST_F(DailyRewards, ArePaidOnceWhicheverButtonsAreHammered) {
    game.launchInto("Energy");
    for (int first = 0; first < 3; ++first) {
        saveStreak(2026, 3, 11, 4, false);
        saved().set(keys::goldCoconuts, 0);
        comeBackOn(firstDay);
        // Places are kept, not nodes, because the collect button goes away after the payment. Each
        // round starts at another of the three, and its first tap alone may raise the gold, from 0
        // to the third day's 8.
        const std::array places{screenCentre(*game.find(pictures::tree)),
                                screenCentre(*game.find(pictures::collect)), screenCentre(dayButton(3))};
        for (int tap = first; tap < first + 6; ++tap) {
            game.press(places[tap % 3]);
            game.lift();
            EXPECT_EQ(game.gold(), 8);
        }
        EXPECT_EQ(game.storeEvents().size(), first + 1);
        EXPECT_EQ(week(), "vvv....");
        game.run(0.6s);
        EXPECT_FALSE(game.shows(pictures::collect));
    }
}

TEST_F(DailyRewards, WaitWhileThePlayerIsOffline) {
    // With no date from the server, the streak of 8 March stays as it was: two days ticked, the
    // third neither collectable nor paid.
    saveStreak(2026, 3, 9, 4, false);
    game.sandbox->setOnline(false);
    game.launchInto("Daily Rewards");
    EXPECT_EQ(week(), "vv.....");
    EXPECT_FALSE(game.shows(pictures::collect));
    game.tap(pictures::tree);
    EXPECT_EQ(game.gold(), 3);
    EXPECT_EQ(savedStreak(), "2026-3-9 count 4 waiting");
    game.screenshot("store-rewards-offline");
}

TEST_F(DailyRewards, CountDownToMidnightOnceCollected) {
    game.launchInto("Daily Rewards");
    EXPECT_EQ(meter(), 100);
    game.tap(pictures::tree);

    game.setTime(firstDay, 10h + 29min + 55s);
    EXPECT_TRUE(game.runUntil([this] { return game.showsText("13:30:0"); }, 6s));
    // Whole hours alone move the meter, by 4.17 each: 10 * 4.17 = 41.7 at half past ten, and 23 *
    // 4.17 = 95.91 a second before midnight.
    EXPECT_NEAR(meter(), 41.7, 0.01);
    game.run(1s);
    game.screenshot("store-rewards-collected");

    // Another tab outlasts the page's labels, so the count-down must have stopped.
    game.openTab("Energy");
    game.run(2s);
    game.openTab("Daily Rewards");
    EXPECT_LT(meter(), 10);
    game.run(1.5s);
    EXPECT_NEAR(meter(), 41.7, 0.01);

    game.setTime(firstDay, 23h + 59min + 55s);
    EXPECT_TRUE(game.runUntil([this] { return game.showsText("0:0:1"); }, 6s));
    EXPECT_NEAR(meter(), 95.91, 0.01);
    game.run(1.2s);
    EXPECT_TRUE(game.showsText("24:0:0"));
    EXPECT_EQ(meter(), 0);
}

TEST_F(DailyRewards, StartAfreshFromASavedStreakThatMakesNoSense) {
    // Month 259 is 256 + 3, so cut down to a byte it would pass for March and keep the streak
    // alive. Seven days need counts from 2 to 8; 9 and 0 lie just outside or below, and INT_MIN
    // and INT_MAX would overflow in unchecked arithmetic.
    const std::array<int, 4> streaks[] = {
        {2026, 2, 30, 4},       {2026, 0, 10, 4}, {2026, 259, 10, 4}, {INT_MAX, INT_MAX, INT_MAX, 4},
        {2026, 3, -1, 4},       {2026, 3, 11, 9}, {2026, 3, 11, 0},   {2026, 3, 11, INT_MIN},
        {2026, 3, 10, INT_MAX},
    };
    game.launchInto("Energy");
    for (const auto& [year, month, day, dailyCount] : streaks) {
        saveStreak(year, month, day, dailyCount, true);
        SCOPED_TRACE(savedStreak());
        // Leaving the tab and opening it again builds the page from the bad values, before the new
        // menu puts them right.
        game.openTab("Energy");
        game.openTab("Daily Rewards");
        comeBackOn(firstDay);
        EXPECT_EQ(savedStreak(), "2026-3-11 count 2 waiting");
    }
}

TEST_F(DailyRewards, HeedOnlyAReplyWithARealDate) {
    ScriptedServer server;
    const auto hear = [&](std::string reply) {
        server.reply("config.get", std::move(reply));
        comeBackOn(firstDay);
    };
    game.launchInto("Daily Rewards");
    game.tap(pictures::collect);

    for (const char* reply :
         {"", "<html>", "[]", R"({"date_time":"2026-03-11"})", R"({"responseMsg":"2026-03-11"})",
          R"({"responseMsg":{"date_time":20260311}})", R"({"responseMsg":{"date_time":"2026-02-30"}})",
          R"({"responseMsg":{"date_time":"1970-01-01 00:00:00"}})"}) {
        hear(reply);
        EXPECT_EQ(savedStreak(), "2026-3-11 count 2 collected") << reply;
        EXPECT_EQ(game.the<GVMenuScene>()->serverYear, 0) << reply;
    }

    // The clock still stands at 10 March, so the step to the next day can come only from the
    // reply.
    hear(R"({"responseMsg":{"date_time":"2026-3-11 00:00:01"}})");
    EXPECT_EQ(savedStreak(), "2026-3-12 count 3 waiting");
    const GVMenuScene& menu = *game.the<GVMenuScene>();
    EXPECT_THAT((std::array{menu.serverYear, menu.serverMonth, menu.serverDay}), ElementsAre(2026, 3, 11));
    EXPECT_THAT(server.requests("config.get").back().parameters,
                ElementsAre(testing::Key("applicationKey"), testing::Key("methodName")));
}

TEST_F(DailyRewards, ALateReplyBadgesNothingAndOneForAClosedMenuIsDropped) {
    game.openMenu();
    game.step();
    const auto beforeTheReply = [this](const std::function<void()>& act) {
        saveStreak(2026, 3, 10, 2, true);
        // act runs while the new menu still waits for its answer, and the 0.1 seconds after it let
        // the reply arrive.
        game.inFrame([] { director().replaceScene(GVMenuScene::createScene()); });
        act();
        game.run(0.1s);
    };

    beforeTheReply([this] {
        game.press(screenCentre(*game.find(pictures::storeButton)));
        game.lift();
    });
    EXPECT_EQ(savedStreak(), "2026-3-11 count 3 waiting");
    EXPECT_THAT(game.findAll(pictures::badge), IsEmpty());

    beforeTheReply([this] { game.inFrame([] { director().replaceScene(Scene::create(Layer::create())); }); });
    EXPECT_EQ(savedStreak(), "2026-3-10 count 2 collected");
}

}  // namespace
}  // namespace gorvel
