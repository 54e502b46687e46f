/*
 * Drives the sandbox's versions of the outside services: social network, shop, ads, game services
 * and the Java side. One listener takes the reports of them all and writes each down as a short
 * text, so a test can compare a whole course of events in order. Services are called directly or
 * inside a frame, the simulated sheets are answered by button or back key, and heard() then runs
 * the game and collects what arrived. Several tests restart the game in between to see what was
 * saved, after which the listener has to be attached again.
 */
#include "driver/Online.h"
#include "services/Services.h"

namespace gorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Text = const std::string&;

// Counted in the saved data and not in the listener, so the number shows what would really be left
// to the player after a restart.
constexpr Key<int> packsReceived{"packsReceived", 0};

// Notes what every service reports.
struct Listener : SocialListener, PurchaseListener, AdListener, GameServicesListener, JavaReceiver {
    void onPermission(bool granted, Text) override { note(granted ? "granted" : "refused"); }
    // A reply without a name is noted as the bare tag and colon, which is how a request after the
    // log-out shows up.
    void onAPI(Text tag, Text json) override {
        note(tag + ":" + Json::parse(json)["name"].text().value_or(""));
    }
    void onInviteFriendsResult(bool ok, Text) override { note(ok ? "invited" : "not invited"); }
    void onSharedSuccess(Text) override { note("shared"); }
    void onSharedFailed(Text) override { note("share failed"); }
    void onSharedCancel() override { note("not shared"); }

    void onSuccess(const Product& product) override {
        saved().set(packsReceived, saved().get(packsReceived) + 1);
        note("bought " + product.name);
    }
    void onFailure(const Product& product, Text) override { note("failed " + product.name); }
    void onCanceled(const Product& product) override { note("cancelled " + product.name); }
    void onProductRequestSuccess(const std::vector<Product>& products) override {
        for (const Product& product : products) note(product.name);
    }
    void onProductRequestFailure(Text) override { note("no prices"); }

    // Asks for the ad again at once, so a shop window that stays empty leads to one report after
    // another until there is stock.
    void adViewDidFailToReceiveAdWithError(Text name, Text) override {
        note("no ad");
        services().ads->cache(name);
    }
    void adViewWillPresentScreen(Text) override { note("opening"); }
    void reward(Text, Text, double) override { note("reward"); }
    void adViewWillDismissScreen(Text) override { note("closing"); }
    void adViewDidDismissScreen(Text) override { note("closed"); }

    void onAchievementUnlocked(Text name, bool isNew) override { note((isNew ? "new " : "old ") + name); }
    void onAchievementUnlockError(Text name, Text) override { note("unknown " + name); }

    void setFaceBookReceivedIdNull() override { note("forget"); }
    void clearaskALifeRequestVector() override { note("clear"); }
    // Notes the request's id before its message, since the tests follow single requests by id.
    void updateResponseId(Text message, Text, Text requestId, Text) override {
        note(requestId + ":" + message);
    }
    void addResponseInScrollView() override { note("end"); }

    void note(std::string event) { events.push_back(std::move(event)); }
    std::vector<std::string> events;
};

class SandboxServices : public testing::Test {
protected:
    // The game, declared last, already exists when this runs, so the services are there to be
    // attached to.
    SandboxServices() { listen(); }

    // Attaches the one listener to every service used here. A restart leaves the services without
    // it, so restart() calls this again. The design size is set by hand because these tests do not
    // open the menu.
    void listen() {
        director().setDesignSize(GVApplication::designSize);
        services().social->setListener(listener.get());
        services().purchases->setListener(listener.get());
        services().ads->setListener(listener);
        services().gameServices->setListener(listener.get());
        services().javaReceiver = listener.get();
    }
    void restart() {
        game.restart();
        listen();
    }
    // Runs the game first, because events are delivered in frames and not during the call that
    // causes them. It then takes the list and leaves an empty one, so the next call returns just
    // what is new.
    std::vector<std::string> heard(Seconds within = 0.1s) {
        game.run(within);
        return std::exchange(listener->events, {});
    }

    // Declared before the game and therefore destroyed after it: most services are given a plain
    // pointer, which must stay valid as long as they live. It also survives restarts along with
    // the events noted so far.
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    Game game;
};

void openLogin() {
    services().social->requestReadPermissions({"public_profile"});
}
void openInvite() {
    services().social->showInviteDialog("", "");
}
void openShare() {
    services().social->showShareDialog({.text = "I scored 12400 sorting waste in Gorvel. Can you beat it?"});
}
void openPurchase() {
    services().purchases->purchase("Sacks_of_gold");
}
// Asks for the ad before showing it. Without stock the show has nothing to open, and no sheet
// appears.
void openVideo() {
    services().ads->cache("rewarded");
    services().ads->show("rewarded");
}

TEST_F(SandboxServices, EachSheetOffersItsOutcomesAndBackCancels) {
    // One way to close a sheet, and the events that must follow in exactly this order. An aborted
    // video, for example, differs from a watched one by the missing reward.
    struct Outcome {
        const char* button;  // null for the back key
        std::vector<std::string> events;
    };
    const std::tuple<const char*, void (*)(), std::vector<Outcome>> sheets[] = {
        {"login", openLogin, {{"Log in", {"granted"}}, {"Cancel", {"refused"}}, {nullptr, {"refused"}}}},
        {"invite", openInvite, {{"Invite", {"invited"}}, {nullptr, {"not invited"}}}},
        {"share",
         openShare,
         {{"Share", {"shared"}}, {"Pretend it fails", {"share failed"}}, {nullptr, {"not shared"}}}},
        {"purchase",
         openPurchase,
         {{"Buy", {"bought Sacks_of_gold"}},
          {"Pretend it fails", {"failed Sacks_of_gold"}},
          {nullptr, {"cancelled Sacks_of_gold"}}}},
        {"video",
         openVideo,
         {{"Watch", {"opening", "reward", "closing", "closed"}},
          {nullptr, {"opening", "closing", "closed"}}}},
    };
    // The sheets have to open, answer and report even while the game itself is paused.
    director().pause();
    for (const auto& [name, open, outcomes] : sheets) {
        SCOPED_TRACE(name);
        for (const Outcome& outcome : outcomes) {
            game.inFrame(open);
            // The event must come in a later frame. Code that opens a sheet would otherwise be
            // called back before its own call has returned.
            EXPECT_THAT(listener->events, IsEmpty()) << "An event arrived inside the call";
            EXPECT_THAT(game.texts(), testing::Contains(testing::HasSubstr("Simulated")));
            if (outcome.button) {
                answerSheet(game, outcome.button);
            } else {
                game.screenshot(fmt::format("sandbox-{}", name));
                game.pressBack();
            }
            EXPECT_EQ(heard(), outcome.events);
            EXPECT_FALSE(showsSheet());
        }
    }
}

TEST_F(SandboxServices, SheetsShieldTheGameAndTakeTurns) {
    int reached = 0;
    game.inFrame([&] {
        Layer* layer = Layer::create();
        // Counts the touch and claims it, as the count is above 0 by then. Together with the key
        // listener it shows whatever gets past a sheet.
        layer->listenToTouches({.began = [&](const Touch&) { return ++reached > 0; }});
        layer->listenToKeyReleases([&](KeyCode) { ++reached; });
        director().replaceScene(Scene::create(layer));
        // Both are opened in one frame. The login is shown first, and the invitation waits until
        // it has been answered.
        openLogin();
        openInvite();
    });
    game.tap(screen().at(0.02, 0.02));
    // One press cancels the login alone: the invitation is still there to be accepted afterwards.
    game.pressBack();
    EXPECT_THAT(heard(), ElementsAre("refused"));
    answerSheet(game, "Invite");
    EXPECT_THAT(heard(), ElementsAre("invited"));
    EXPECT_EQ(reached, 0);
    // With both sheets gone the same layer gets the tap, which shows that the zero above was not
    // due to a deaf layer.
    game.tap(screen().centre());
    EXPECT_EQ(reached, 1);
}

TEST_F(SandboxServices, TheLoginLastsUntilTheLogOut) {
    game.inFrame(openLogin);
    answerSheet(game, "Log in");
    // The login must come from saved data now, as the sheet is not shown again.
    restart();
    services().social->graphRequest("me", "GET", {}, "me");
    EXPECT_EQ(services().social->friends().size(), 4);

    services().social->logout();
    services().social->graphRequest("me", "GET", {}, "me");
    // Nothing was collected before, so the list covers both sides of the restart. The second
    // request for the profile, made after the log-out, brings no name.
    EXPECT_THAT(heard(), ElementsAre("granted", "me:Sample Me", "me:"));
    EXPECT_EQ(services().social->accessToken(), "");
    EXPECT_THAT(services().social->friends(), IsEmpty());
}

TEST_F(SandboxServices, ASocialEventThatFindsNoListenerGoesToTheNextOne) {
    services().social->setListener(nullptr);
    game.inFrame(openLogin);
    answerSheet(game, "Log in");
    services().social->graphRequest("me", "GET", {}, "me");
    game.run(0.1s);
    services().social->setListener(listener.get());
    // Attaching a listener delivers nothing by itself. The waiting events arrive with the next
    // frames, in their old order.
    EXPECT_THAT(listener->events, IsEmpty());
    EXPECT_THAT(heard(), ElementsAre("granted", "me:Sample Me"));
}

TEST_F(SandboxServices, APaidPurchaseIsReceivedOnceWhereverTheProcessDies) {
    // The process ends right after the finger lifts, then one frame later, then two. Each round
    // adds exactly one pack, so the totals are 1, 2 and 3: a purchase lost would leave the count
    // behind, and one received twice would put it ahead.
    for (int stepsLived = 0; stepsLived < 3; ++stepsLived) {
        game.inFrame(openPurchase);
        game.press(screenCentre(*game.findText("Buy")));
        game.lift();
        for (int step = 0; step < stepsLived; ++step) game.step();
        restart();
        // Gives a purchase that was paid but not yet reported the time to reach the new listener.
        game.run(1s);
        EXPECT_EQ(saved().get(packsReceived), stepsLived + 1);
    }
}

TEST_F(SandboxServices, APurchaseThatEndsUnheardGoesToTheNextListener) {
    services().purchases->setListener(nullptr);
    // The same product is bought twice on purpose: the waiting events must not be merged into one.
    for (const char* button : {"Buy", "Buy", "Cancel"}) {
        game.inFrame(openPurchase);
        answerSheet(game, button);
    }
    services().purchases->setListener(listener.get());
    EXPECT_THAT(listener->events, IsEmpty());
    EXPECT_THAT(heard(),
                ElementsAre("bought Sacks_of_gold", "bought Sacks_of_gold", "cancelled Sacks_of_gold"));
}

TEST_F(SandboxServices, TheShopListsItsProductsInOrderAndSellsNothingElseNorOffline) {
    services().purchases->init();
    const auto names = heard();
    EXPECT_EQ(names.size(), 8);
    // The listener notes product names as they come, so a sorted list means the shop itself
    // reported them in that order.
    EXPECT_TRUE(std::ranges::is_sorted(names));

    services().purchases->purchase("Moon");
    EXPECT_THAT(heard(), ElementsAre("failed Moon"));
    game.sandbox->setOnline(false);
    services().purchases->init();
    // Offline the purchase is refused without asking the player, hence no sheet below.
    openPurchase();
    EXPECT_THAT(heard(), ElementsAre("no prices", "failed Sacks_of_gold"));
    EXPECT_FALSE(showsSheet());
}

TEST_F(SandboxServices, AFailedAdLoadIsReportedAfterAPauseHoweverOftenItIsAskedFor) {
    game.sandbox->ads().setInStock(false);
    // Three requests for one ad must still lead to a single report per pause.
    for (int i = 0; i < 3; ++i) openVideo();
    EXPECT_FALSE(showsSheet());
    EXPECT_THAT(heard(4s), IsEmpty());
    // Twelve seconds have passed in all. The second report comes from the listener's own new
    // request after the first, and the pause before a report is longer than four seconds.
    EXPECT_THAT(heard(8s), ElementsAre("no ad", "no ad"));

    game.sandbox->ads().setInStock(true);
    // The request made after the last report is still open, so the ad arrives without the test
    // asking again.
    game.run(5s);
    ASSERT_TRUE(services().ads->isAvailable("rewarded"));
    game.inFrame([] { services().ads->show("rewarded"); });
    // Showing an ad uses it up, so the next one has to be loaded first.
    EXPECT_FALSE(services().ads->isAvailable("rewarded"));
}

TEST_F(SandboxServices, LifeRequestsComeUntilAnsweredAndAskingBringsANewGift) {
    const auto delivery = [this] {
        services().java->getFaceBookGiftResponse();
        return heard();
    };
    EXPECT_THAT(delivery(), IsEmpty());
    logIn(game);
    // The same two requests come both times, as merely receiving them does not answer them.
    for (int i = 0; i < 2; ++i) {
        EXPECT_THAT(delivery(),
                    ElementsAre("forget", "clear", "ask1:CAN I GET A LIFE", "gift1:Take this Life", "end"));
    }
    // A plea for a life is answered by giving, a gift by removing it. Both calls name the request
    // by its id with a suffix, and afterwards the delivery is empty but for its frame.
    services().java->giveGiftResponse("ask1", "ask1_response");
    services().java->removeRequestResponse("gift1_response");
    EXPECT_THAT(delivery(), ElementsAre("forget", "clear", "end"));

    game.inFrame([] { services().java->onClickRequestButton(); });
    game.screenshot("sandbox-ask-for-life");
    answerSheet(game, "Ask");
    // The new gift must outlast the restart. It has a fresh id, so it cannot be mistaken for the
    // one already removed.
    restart();
    EXPECT_THAT(delivery(), ElementsAre("forget", "clear", "gift2:Take this Life", "end"));
}

TEST_F(SandboxServices, RecordsAreKeptAndShown) {
    services().java->unlockAchievement(1);
    services().java->updateLeaderBoardScore(15000);
    services().java->updateLeaderBoardScore(10);
    // The trailing spaces are meant to be there and have to be recorded unchanged.
    services().analytics->logEvent("Gameplay ", "Pause ", "", 0);
    restart();
    // The first was unlocked through the Java side before the restart and is therefore old, so
    // both routes share one saved record. The last is not a known achievement.
    for (const char* name : {"1", "4", "11"}) services().gameServices->unlockAchievement(name);
    EXPECT_THAT(heard(), ElementsAre("old 1", "new 4", "unknown 11"));
    // The record holds what was reported, not what it led to: the repeated 1, the unknown 11 and
    // the lower score are all in it.
    EXPECT_THAT(reportedAchievements(game), ElementsAre(1, 1, 4, 11));
    EXPECT_THAT(reportedLeaderboardScores(game), ElementsAre(15000, 10));
    EXPECT_THAT(analyticsEvents(game), ElementsAre(AnalyticsEvent{"Gameplay ", "Pause ", ""}));

    game.inFrame([] { services().java->showAchievement(); });
    // One star for each unlocked achievement, here 1 and 4.
    EXPECT_EQ(game.findAll("Sandbox/Star.png").size(), 2);
    game.screenshot("sandbox-achievements");
    answerSheet(game, "Close");

    game.inFrame([] { services().java->showLeaderBoard(); });
    // The board shows the best score, so the later 10 has not replaced 15000.
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"3.  Sample Me", "15000"}));
    game.screenshot("sandbox-leaderboard");
    answerSheet(game, "Close");

    // Grows by nine characters a round until it has at least 490, which takes 55 rounds and gives
    // 495. The picture shows how the sheet copes with so long a text.
    std::string longest;
    while (longest.size() < 490) longest += "Sort it! ";
    game.inFrame([&] { services().java->googleShareWithMessage(longest); });
    game.screenshot("sandbox-share-longest");
}

}  // namespace
}  // namespace gorvel
