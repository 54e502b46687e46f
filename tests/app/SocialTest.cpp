/*
 * Plays the social plug-in's part towards the manager: a test calls the manager, then feeds it the
 * plug-in's events by hand and checks the saved state, the blocking layer and the scene. A login
 * goes from the permissions to the profile request, then to the profile's reply, and from there to
 * the game server. Refusals and unusable data stop it on the way and leave no user id behind.
 * Invites and shares need a login and a connection, and are checked without either.
 */
#include "Classes/app/GVDataManager.h"
#include "Classes/app/GVFacebookManager.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/ServerRequest.h"
#include "Classes/map/GVLoadingScene.h"
#include "Classes/menu/GVMenuScene.h"
#include "Shell.h"

namespace gorvel {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Return;

class Social : public Shell {
protected:
    GVFacebookManager& manager = *GVFacebookManager::sharedManager();
};

TEST_F(Social, ALoginGathersTheProfileAndHandsOverToTheGameServer) {
    ON_CALL(social, accessToken()).WillByDefault(Return("token"));
    ON_CALL(social, userId()).WillByDefault(Return("42"));
    // Sent before the login starts, this request is still open when the login drops what is
    // pending, so its callback must not run.
    ServerRequest::anonymous("m").onReply([](const auto&) { FAIL() << "Not dropped"; }).send("");

    // Two requests in all over the three calls below; neither of the onLogin calls ends the login.
    EXPECT_CALL(social, requestReadPermissions(ElementsAre("public_profile", "user_friends"))).Times(2);
    manager.loginToFaceBook(layer);
    manager.onLogin(true, "cancelled");
    manager.onLogin(false, "success");
    game.step();
    EXPECT_TRUE(game.showsText("PLEASE WAIT"));
    EXPECT_TRUE(saved().get(keys::loginInProgress));

    EXPECT_CALL(social,
                graphRequest("me", "GET", SocialPlugin::Parameters({{"fields", "name,gender"}}), "me"));
    EXPECT_CALL(social, fetchFriends());
    manager.onPermission(true, "");
    // A reply under another tag is ignored. In the real one the gender is a number instead of
    // text, and that does not stop the login.
    manager.onAPI("other", "");
    manager.onAPI("me", R"({"name": "Ann Lee", "gender": 1})");
    // The profile is in, but the block stays until the game server has had its turn.
    EXPECT_TRUE(isBlocked());
    EXPECT_EQ(saved().get(keys::socialUserId), "42");
    EXPECT_EQ(saved().get(keys::socialPictureUrl),
              services().settings.facebookGraphBaseUrl + "42/picture?type=large&return_ssl_resources=1");
    game.step();
    EXPECT_THAT(sent("user.login"),
                testing::Contains(HasSubstr("name=Ann%20Lee&facebook_access_token=token&")));
}

TEST_F(Social, ARefusalOrAMalformedProfileEndsTheLoginAndRebuildsAMap) {
    // A refusal, a reply cut off within its JSON, and a name that is no text.
    const std::function<void()> endings[] = {
        [&] { manager.onPermission(false, ""); },
        [&] { manager.onAPI("me", R"({"name": "An)"); },
        [&] { manager.onAPI("me", R"({"name": 7})"); },
    };
    for (const auto& ending : endings) {
        for (const bool onMap : {false, true}) {
            // The new layer also clears away the loading scene of the round before, so the check
            // below sees what this round built.
            manager.loginToFaceBook(newLayer());
            saved().set(keys::isInLevelSelectionScene, onMap);
            // Run within a frame because an ending may replace the scene.
            game.inFrame(ending);
            EXPECT_FALSE(isBlocked());
            EXPECT_FALSE(saved().get(keys::loginInProgress));
            EXPECT_EQ(game.the<GVLoadingScene>() != nullptr, onMap);
            EXPECT_FALSE(saved().contains(keys::socialUserId));
        }
    }
}

TEST_F(Social, ATokenIdOrNameLongerThanAnyRealOneEndsTheLoginAsARefusalDoes) {
    const std::string huge(std::size_t{1} << 20, '7');
    saved().set(keys::isInLevelSelectionScene, true);
    // Three for four replies: the oversized token already ends its login before the profile is
    // asked for.
    EXPECT_CALL(social, graphRequest(_, _, _, _)).Times(3);
    const auto profile = [&](const std::string& name) {
        // Puts a usable token back after the first reply has set the huge one, so that the name or
        // the id is what fails.
        ON_CALL(social, accessToken()).WillByDefault(Return("token"));
        manager.onPermission(true, "");
        manager.onAPI("me", fmt::format(R"({{"name": "{}"}})", name));
    };
    const std::function<void()> replies[] = {
        [&] {
            ON_CALL(social, accessToken()).WillByDefault(Return(huge));
            manager.onPermission(true, "");
        },
        [&] { profile(std::string(longestName + 1, 'a')); },
        [&] { profile(huge); },
        [&] {
            // This stays set for the rest of the test, so it has to come last.
            ON_CALL(social, userId()).WillByDefault(Return(huge));
            profile("Ann");
        },
    };
    for (const auto& reply : replies) {
        manager.loginToFaceBook(newLayer());
        game.inFrame(reply);
        EXPECT_FALSE(isBlocked());
        EXPECT_FALSE(saved().get(keys::loginInProgress));
        EXPECT_TRUE(game.the<GVLoadingScene>());
        EXPECT_FALSE(saved().contains(keys::socialUserId));
    }
    // None of the four got as far as the game server.
    EXPECT_THAT(sent("user.login"), testing::IsEmpty());
}

TEST_F(Social, ALoginThatOutlivesItsLayerBlocksNoOther) {
    manager.loginToFaceBook(layer);
    newLayer();
    // The layer is gone, yet the login runs on to its end. It must neither touch the old layer nor
    // put its block on the new one.
    manager.onPermission(true, "");
    manager.onAPI("me", R"({"name": "Ann"})");
    manager.showAdsPopUpForGAmeMode();
    EXPECT_FALSE(isBlocked());
    // Lets what the login has started run on without its layer.
    game.step();
}

TEST_F(Social, FriendsAreStoredAsAListOfIds) {
    const std::string huge(std::size_t{1} << 20, '7');
    const std::pair<std::vector<SocialFriend>, const char*> cases[] = {
        {{{"3"}, {"1"}, {"2"}}, "3,1,2"}, {{{"7"}}, "7"}, {{}, ""}, {{{"3"}, {huge}, {"2"}}, "3,2"}};
    for (const auto& [friends, ids] : cases) {
        ON_CALL(social, friends()).WillByDefault(Return(friends));
        manager.onFetchFriends(false, "");
        EXPECT_EQ(saved().get(keys::friendIds), ids);
    }
}

TEST_F(Social, LoggingOutRebuildsOnlyTheBareMenu) {
    // The settings come first for a reason: that round leaves the scene alone, so the layer is
    // still there for the second. The menu round replaces it.
    for (const SceneNumber scene : {SceneNumber::settings, SceneNumber::menu}) {
        saved().set(keys::loggedIn, true);
        saved().set(keys::answeredRequestIds, "5,");
        setCurrentScene(scene);
        EXPECT_CALL(social, logout());
        game.inFrame([&] { manager.logOutFromFaceBook(layer); });
        EXPECT_FALSE(saved().get(keys::loggedIn));
        EXPECT_EQ(saved().get(keys::answeredRequestIds), "");
        EXPECT_EQ(game.the<GVMenuScene>() != nullptr, scene == SceneNumber::menu);
    }
}

TEST_F(Social, OfflineEveryFeatureOnlyShowsThePopUp) {
    game.sandbox->setOnline(false);
    saved().set(keys::loggedIn, true);
    const std::function<void()> features[] = {
        [&] { manager.loginToFaceBook(layer); },
        [&] { manager.logOutFromFaceBook(layer); },
        [&] { manager.inviteFriends(layer); },
        [&] { manager.sharePic(layer, "text"); },
    };
    EXPECT_CALL(social, showShareDialog(_)).Times(0);
    for (const auto& feature : features) {
        feature();
        // The list must match in full, so a waiting text or a second pop-up would fail here.
        EXPECT_THAT(game.texts(), ElementsAre("Check Your Internet Connection!"));
        game.screenshot("app-offline");
        game.tap(closeButton);
        // Closing must leave nothing behind, or the next feature would start with two pop-ups.
        EXPECT_TRUE(layer->children().empty());
    }
    // One click for each of the four pop-ups closed.
    EXPECT_EQ(game.audio->effects, std::vector<std::string>(4, "Sounds/Click.mp3"));
    // Logging out offline leaves the player logged in, and the invite has not silenced the music.
    EXPECT_TRUE(saved().get(keys::loggedIn));
    EXPECT_FALSE(saved().get(keys::loginInProgress) || saved().get(keys::musicMuted));
}

TEST_F(Social, InvitingAndSharingStartALoginWhenLoggedOut) {
    // One for the invite and one for the share; neither dialog opens before the login is done.
    EXPECT_CALL(social, requestReadPermissions(_)).Times(2);
    EXPECT_CALL(social, showInviteDialog(_, _)).Times(0);
    EXPECT_CALL(social, showShareDialog(_)).Times(0);
    manager.inviteFriends(layer);
    manager.sharePic(layer, "text");
}

TEST_F(Social, TheMusicRestsWhileTheInviteDialogIsOpen) {
    saved().set(keys::loggedIn, true);
    // The volume is set to zero while the dialog is open and then restored from this saved choice,
    // so the saved value itself must stay as it is.
    saved().set(keys::chosenMusicVolume, 0.6f);
    services().settings.appInviteLink = "link";
    services().settings.appIconImageUrl = "icon";
    EXPECT_CALL(social, showInviteDialog("link", "icon"));
    manager.inviteFriends(layer);
    EXPECT_EQ(audio().musicVolume(), 0);
    // The music comes back even when the invite did not succeed.
    manager.onInviteFriendsResult(false, "");
    EXPECT_EQ(audio().musicVolume(), 0.6f);
    EXPECT_FALSE(saved().get(keys::musicMuted));
}

TEST_F(Social, ASharesTextIsCutBetweenCharactersAndItsFailureIsShown) {
    saved().set(keys::loggedIn, true);
    // The limit is 499 bytes. With "bc" the text has 500, and the cut takes the "c". With "é", two
    // bytes in UTF-8, it also has 500, but a cut at 499 would split the character, so all of it
    // goes and 498 remain.
    const std::string start(498, 'a');
    EXPECT_CALL(social, showShareDialog(testing::Field(&ShareInfo::text, start + "b")));
    EXPECT_CALL(social, showShareDialog(testing::Field(&ShareInfo::text, start)));
    manager.sharePic(layer, start + "bc");
    manager.sharePic(layer, start + "é");
    manager.onSharedFailed("no luck");
    EXPECT_THAT(game.device.messageBoxes, ElementsAre("share failed: no luck"));
}

}  // namespace
}  // namespace gorvel
