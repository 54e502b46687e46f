/*
 * Plays through the menu's drawer of requests, where friends ask for a life or send one. The
 * sandbox's inbox stands for Facebook; the menu polls it, keeps received and answered ids in
 * saved(), and shows the requests as rows. A yes or a no takes the request out of the inbox and
 * records its id as answered. As the poll and the drawer both take time, the tests run the clock
 * between steps.
 */
#include "MenuTest.h"

namespace gorvel {
namespace {

constexpr std::string_view yes = "MenuScene/Asked a friend cropped images/Yes_btn.PNG";
constexpr std::string_view no = "MenuScene/Asked a friend cropped images/No_btn.PNG";
constexpr std::string_view badge = "MenuScene/Asked a friend cropped images/Notification.PNG";

class LifeRequests : public MenuTest {
protected:
    void openMenuLoggedIn() {
        logIn(game);
        game.openMenu();
    }

    void tapHandle() { game.tap(screen().at(1, 0.5) - Point(30, 0)); }

    // Waits for the drawer and for the delivery.
    void openDrawer() {
        tapHandle();
        game.run(1.2s);
    }

    std::vector<SandboxJava::LifeRequest>& inbox() { return game.sandbox->java().inbox; }

    static SandboxJava::LifeRequest request(const std::string& name, const std::string& id) {
        return {SandboxJava::asksForLife, name, id, "response to " + id};
    }

    static bool liesWithin(const Node& node, const Node& list) {
        // Checking two opposite corners is enough, as both shapes are upright rectangles.
        const Rect box = node.toScreen().apply(Rect({}, node.size()));
        return list.boundingBox().contains(box.origin()) && list.boundingBox().contains(box.at(1, 1));
    }
};

TEST_F(LifeRequests, TheDrawerSaysWhyItIsEmpty) {
    game.openMenu();
    const auto expectStatus = [this](std::string_view text, std::string_view name) {
        // ElementsAre allows no other text, so the status must be the only one on the screen.
        EXPECT_THAT(game.texts(), ElementsAre(text));
        game.screenshot(name);
    };
    const auto closeDrawer = [this] {
        // The closing tap lands 345 from the right edge, while the opening one lands 30 from it.
        game.tap(screen().at(1, 0.5) - Point(345, 0));
        EXPECT_THAT(game.texts(), IsEmpty());
        game.run(0.6s);
    };

    openDrawer();
    expectStatus("CONNECT TO FACEBOOK TO ASK LIVES FROM FRIENDS", "menu-requests-logged-out");
    closeDrawer();

    logIn(game);
    game.sandbox->setOnline(false);
    openDrawer();
    expectStatus("NO INTERNET CONNECTION", "menu-requests-offline");
    closeDrawer();

    game.sandbox->setOnline(true);
    inbox().clear();
    // openDrawer would wait until the delivery is in; half that time catches the message shown
    // before it.
    tapHandle();
    game.run(0.6s);
    expectStatus("GETTING REQUEST LIST FROM FACEBOOK", "menu-requests-waiting");
    game.run(0.6s);
    expectStatus("NO NEW REQUEST", "menu-requests-none");

    inbox().push_back(request("Anna", "a"));
    game.run(5s);
    EXPECT_TRUE(game.showsText("Anna..."));
}

TEST_F(LifeRequests, ALifeIsGivenAndAGiftFillsTheLives) {
    openMenuLoggedIn();
    // Down from 5 lives to 2, so that a gift that fills them can be told from one that adds a
    // single life.
    hub().decreaseLife(3);
    openDrawer();
    game.screenshot("menu-requests");
    EXPECT_THAT(game.texts(), ElementsAre("Sample Bo...", "ASKED A", "Sample Jo...", "GIFTED A"));

    // The first row asks and the second gives. Helping a friend leaves the player's own lives at
    // 2.
    game.tap(game.findAll(yes).front());
    EXPECT_THAT(game.log, Contains("life given for request ask1"));
    EXPECT_EQ(saved().get(keys::remainingLives), 2);
    EXPECT_THAT(game.texts(), IsEmpty());

    game.run(0.6s);
    openDrawer();
    game.tap(yes);
    EXPECT_EQ(saved().get(keys::remainingLives), 5);
    EXPECT_EQ(saved().get(keys::answeredRequestIds), "ask1,gift1,");
    EXPECT_THAT(inbox(), IsEmpty());
}

TEST_F(LifeRequests, DecliningGivesAndGainsNothing) {
    openMenuLoggedIn();
    hub().decreaseLife(3);
    openDrawer();
    game.tap(no);
    EXPECT_THAT(game.log, Not(Contains("life given for request ask1")));
    EXPECT_EQ(saved().get(keys::remainingLives), 2);
    EXPECT_EQ(saved().get(keys::answeredRequestIds), "ask1,");
    EXPECT_EQ(inbox().size(), 1U);
}

TEST_F(LifeRequests, ABadgeShowsFromThePollAfterADeliveryUntilTheDrawerOpens) {
    openMenuLoggedIn();
    game.run(15s);
    EXPECT_FALSE(game.shows(badge));
    // The badge has to appear between about 15 and 21 seconds after the menu opened.
    game.run(6s);
    EXPECT_TRUE(game.shows(badge));
    game.screenshot("menu-requests-badge");
    openDrawer();
    EXPECT_FALSE(game.shows(badge));
}

TEST_F(LifeRequests, OnlyNewAndSoundIdsAreQueued) {
    struct Case {
        const char* received;
        const char* answered;
        const char* id;
        bool queued;
        bool deleted;
    };
    // Ids are kept as a list with a comma after each, and only a whole entry counts. So b is new
    // beside ab and bc, and also after a,b with no closing comma. An id that itself holds a comma
    // would break the list and is neither queued nor deleted.
    const Case cases[] = {
        {"", "", "b", true, false},     {"a,", "", "b", true, false},     {"a,b,", "", "b", false, true},
        {"", "b,c,", "b", false, true}, {"ab,", "bc,", "b", true, false}, {"a,b", "", "b", true, false},
        {"", "", "a,b", false, false},
    };
    game.openMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} after {} and {}", c.id, c.received, c.answered));
        saved().set(keys::receivedRequestIds, c.received);
        saved().set(keys::answeredRequestIds, c.answered);
        hub().askALifeRequestVector.clear();
        const auto sent = request("Anna", c.id);
        inbox() = {sent};

        GVMenuScene::updateFacebookResponseIds(sent.message, sent.senderName, sent.requestId,
                                               sent.responseId);
        EXPECT_EQ(hub().askALifeRequestVector.size(), c.queued ? 1U : 0U);
        EXPECT_EQ(saved().get(keys::receivedRequestIds), c.received + (c.queued ? sent.requestId + "," : ""));
        EXPECT_EQ(inbox().empty(), c.deleted);
    }
}

TEST_F(LifeRequests, EveryRowOfALongListCanBeReadAndPressed) {
    openMenuLoggedIn();
    for (const int count : {3, 4, 9}) {
        SCOPED_TRACE(count);
        inbox().clear();
        for (int i = 1; i <= count; ++i) {
            // The count is part of the id because answered ids stay saved from one round to the
            // next, and a repeated id would be taken as known.
            inbox().push_back(request(fmt::format("Friend {}", i), fmt::format("{}of{}", i, count)));
        }
        openDrawer();
        const ScrollView& list = *game.the<ScrollView>();
        ASSERT_TRUE(game.showsText("Friend 1..."));
        EXPECT_TRUE(liesWithin(*game.findText("Friend 1..."), list));

        // One drag for each row reaches the end of the list. The id answered below, such as 9of9,
        // shows that the last row's button was pressed.
        for (int i = 0; i < count; ++i) game.drag(screenCentre(list), screenCentre(list) + Point(0, 150));
        // Long enough for a poll, which must leave the list where it is.
        game.run(6s);
        game.screenshot("menu-requests-long");
        EXPECT_TRUE(liesWithin(*game.find(yes), list));
        game.tap(yes);
        EXPECT_THAT(saved().get(keys::answeredRequestIds),
                    testing::EndsWith(fmt::format("{0}of{0},", count)));
        game.run(0.6s);
    }
}

TEST_F(LifeRequests, NamesAreCutBetweenLetters) {
    openMenuLoggedIn();
    // The cut keeps at most nine bytes and splits no character: Christoph is nine, four Cyrillic
    // letters are eight as a fifth would make ten, and three Japanese ones are nine.
    const std::pair<std::string, std::string> names[] = {
        {"Christopher", "Christoph..."},
        {"", "..."},
        {"Александра", "Алек..."},
        {"山田太郎", "山田太..."},
        {std::string(5000, 'W'), "WWWWWWWWW..."},
    };
    openDrawer();
    for (const auto& [name, shown] : names) {
        inbox() = {request(name, "a"), {"Hello", "\xff\xfe", "b", "c"}};
        game.run(5s);
        EXPECT_TRUE(game.showsText(shown)) << shown;
        // A request of an unknown kind has no buttons.
        EXPECT_EQ(game.findAll(yes).size(), 1U);
        game.render();
    }
}

}  // namespace
}  // namespace gorvel
