/*
 * Logs the player in from the menu, from the settings and by direct calls, and checks what is
 * saved and which screen is left. A login first gets the profile through Facebook's sheet and then
 * sends it to the server as user.login, where the fixture's ScriptedServer gives the reply that a
 * test has set. The direct calls to loginToServer skip the sheet and start at the second half, and
 * the next step handles the reply.
 */
#include "Classes/app/ActivtyIndicator.h"
#include "Classes/map/GVLoadingScene.h"
#include "MenuTest.h"
#include "driver/ScriptedServer.h"

namespace gorvel {
namespace {

std::string repeated(std::string_view text, std::size_t times) {
    std::string all;
    for (std::size_t time = 0; time < times; ++time) all += text;
    return all;
}

class Login : public MenuTest {
protected:
    // Builds a reply that logs the player in. The user id is written as a bare number, because one
    // in quotes is refused.
    static std::string account(int userId, std::string_view name = "Zoe", std::string_view token = "s3cret") {
        return fmt::format(R"({{"responseMsg":{{"name":"{}","access_token":"{}","user_id":{}}}}})", name,
                           token, userId);
    }

    ScriptedServer server;
};

TEST_F(Login, FromTheMenuAndOutAgain) {
    game.openMenu();
    // Cleared so that the login has to set it again.
    saved().set(keys::firstSyncDue, false);
    game.tap(buttons::logIn);
    answerSheet(game, "Log in");
    EXPECT_EQ(saved().get(keys::userName), "Sample Me");
    EXPECT_EQ(saved().get(keys::userId), 1);
    EXPECT_NE(saved().get(keys::accessToken), "");
    EXPECT_TRUE(saved().get(keys::firstSyncDue));
    EXPECT_FALSE(saved().get(keys::loginInProgress));

    game.tap(buttons::logOut);
    EXPECT_FALSE(saved().get(keys::loggedIn));
    EXPECT_TRUE(game.shows(buttons::logIn));
}

TEST_F(Login, FromTheSettingsShowsThemAgainWithoutTheButton) {
    game.openMenu();
    openSettings();
    game.tap(buttons::connect);
    EXPECT_TRUE(game.showsText("PLEASE WAIT"));
    answerSheet(game, "Log in");
    game.run(1s);
    game.screenshot("menu-settings-logged-in");
    EXPECT_TRUE(saved().get(keys::loggedIn));
    EXPECT_FALSE(game.shows(buttons::connect));

    game.tap(buttons::back);
    EXPECT_TRUE(game.shows(buttons::logOut));
}

TEST_F(Login, SendsTheEncodedProfileAndRemembersTheFirstAccount) {
    game.openMenu();
    hub().facebookUserName = "Zoé (Z) & co";
    hub().facebookAccessToken = "to-ken_1";
    hub().facebookPictureUrl = "http://a.b/c_d?e=f";
    // The user id follows each login, while the previous one keeps the first account, 7, when 8
    // logs in.
    for (const int userId : {7, 8}) {
        server.reply("user.login", account(userId));
        game.inFrame([] { GVMenuScene::loginToServer(nullptr); });
        game.step();
        EXPECT_EQ(saved().get(keys::userId), userId);
        EXPECT_EQ(saved().get(keys::previousUserId), 7);
    }

    // Name and picture address are percent-encoded with lower-case hex, so é becomes %c3%a9 and
    // even the dot %2e, while the round brackets stay. The token goes out as it is.
    EXPECT_EQ(server.requests("user.login").at(0).target,
              "/gorvel-v1/rest.php?applicationKey=" + services().settings.applicationKey +
                  "&name=Zo%c3%a9%20(Z)%20%26%20co&facebook_access_token=to-ken_1"
                  "&avatar=http%3a%2f%2fa%2eb%2fc%5fd%3fe%3df&android_push_token="
                  "&methodName=user.login");
    // Neither the Facebook token nor the one from the server may reach the log.
    EXPECT_THAT(game.log, testing::Each(Not(testing::ContainsRegex("to-ken_1|s3cret"))));
}

TEST_F(Login, AnUnusableReplyLeavesThePlayerLoggedOutOnAWorkingMenu) {
    game.openMenu();
    const std::size_t huge = std::size_t{1} << 20;
    const std::pair<std::string, int> replies[] = {
        {"", 500},
        {"<html>", 200},
        {R"({"responseMsg":[]})", 200},
        {R"({"responseMsg":{"name":"Zoe","access_token":"t"}})", 200},
        {R"({"responseMsg":{"name":"Zoe","access_token":"t","user_id":"7"}})", 200},
        {R"({"responseMsg":{"name":"Zoe","access_token":null,"user_id":7}})", 200},
        {account(7, "Zoe", std::string(huge, 't')), 200},
        // Accounts that no real server hands out. The second name holds only bytes that continue a character.
        {account(7, repeated("é", longestName + 1)), 200},
        {account(7, std::string(huge, '\x80')), 200},
        {account(-7), 200},
        {account(0), 200},
    };
    for (const auto& [body, status] : replies) {
        // Two of the replies are over a megabyte, so the trace shows only their start.
        SCOPED_TRACE(body.substr(0, 80));
        server.reply("user.login", body, status);
        game.tap(buttons::logIn);
        game.run(0.2s);
        if (showsSheet()) answerSheet(game, "Log in");
        EXPECT_FALSE(saved().get(keys::loggedIn));
        EXPECT_FALSE(saved().get(keys::loginInProgress));
        EXPECT_FALSE(saved().contains(keys::userName));
        EXPECT_FALSE(game.the<ActivtyIndicator>());
    }
    game.tap(buttons::play);
    EXPECT_TRUE(game.the<GVGameModeScene>());
}

TEST_F(Login, KeepsANameAsLongAsAnyRealOneInWhateverScript) {
    game.openMenu();
    // Each character takes four bytes, so a limit that counted bytes could refuse this name. The
    // two-byte letters above are refused at just one character more than longestName.
    const std::string name = repeated("𠜎", longestName);
    server.reply("user.login", account(7, name));
    game.inFrame([] { GVMenuScene::loginToServer(nullptr); });
    game.step();
    EXPECT_EQ(saved().get(keys::userName), name);
}

TEST_F(Login, AReplyAfterItsScreenIsGoneOnlyStoresTheAccount) {
    game.openMenu();
    server.reply("user.login", account(7));
    // The press is held while the login is sent with the menu as its target, and lifting it then
    // leaves the menu before the reply is handled.
    game.press(screenCentre(*game.find(buttons::play)));
    game.inFrame([this] { GVMenuScene::loginToServer(game.the<GVMenuScene>()); });
    game.lift();
    ASSERT_FALSE(hub().menuScene);

    game.step();
    EXPECT_TRUE(saved().get(keys::loggedIn));
    EXPECT_TRUE(game.the<GVGameModeScene>());
}

// Leaving the settings builds a new menu, which drops the request that the login waited for.
TEST_F(Login, ADroppedReplyEndsTheLogin) {
    game.openMenu();
    openSettings();
    server.hold("user.login");
    // The driver must not wait for an answer that is being held back. The request still has to
    // reach the server before the back key drops it.
    game.waitsForReplies = false;
    game.tap(buttons::connect);
    answerSheet(game, "Log in");
    ASSERT_TRUE(server.awaitRequests("user.login"));
    game.pressBack();
    server.release("user.login");
    game.run(1s);
    EXPECT_FALSE(saved().get(keys::loggedIn));
    EXPECT_FALSE(saved().get(keys::loginInProgress));

    game.sandbox->setOnline(false);
    game.tap(buttons::logIn);
    // Back closes the pop-up about the missing network, so the question about quitting does not
    // come up.
    game.pressBack();
    EXPECT_FALSE(game.showsText("ARE YOU SURE YOU WANT TO QUIT ?"));
    EXPECT_FALSE(game.showsText(offlineText));
}

TEST_F(Login, OnTheMapReloadsTheMap) {
    game.openMenu();
    game.tap(buttons::play);
    server.reply("user.login", account(7));
    // The flag alone tells the login that the map is open, though the modes are on the screen.
    saved().set(keys::isInLevelSelectionScene, true);
    game.inFrame([] { GVMenuScene::loginToServer(nullptr); });
    game.step();
    EXPECT_TRUE(game.the<GVLoadingScene>());
}

}  // namespace
}  // namespace gorvel
