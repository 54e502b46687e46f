// The launched game on an empty layer, with plug-ins that do only what a test tells them: it can send
// events in an order, or of a kind, that the sandbox never would.
#pragma once

#include "driver/Game.h"
#include "driver/ScriptedServer.h"
#include "services/Services.h"

namespace gorvel {

using Text = const std::string&;

struct MockSocial : SocialPlugin {
    MOCK_METHOD(void, init, ());
    MOCK_METHOD(void, setListener, (SocialListener*));
    MOCK_METHOD(void, requestReadPermissions, (const std::vector<std::string>&));
    MOCK_METHOD(void, logout, ());
    MOCK_METHOD(std::string, accessToken, (), (const));
    MOCK_METHOD(std::string, userId, (), (const));
    MOCK_METHOD(void, graphRequest, (Text, Text, const Parameters&, Text));
    MOCK_METHOD(void, fetchFriends, ());
    MOCK_METHOD(std::vector<SocialFriend>, friends, (), (const));
    MOCK_METHOD(void, showInviteDialog, (Text, Text));
    MOCK_METHOD(void, showShareDialog, (const ShareInfo&));
};

struct MockPurchases : PurchasePlugin {
    MOCK_METHOD(void, init, ());
    MOCK_METHOD(void, setDebug, (bool));
    MOCK_METHOD(void, setListener, (PurchaseListener*));
    MOCK_METHOD(void, purchase, (Text));
};

struct MockAds : AdPlugin {
    MOCK_METHOD(void, init, ());
    MOCK_METHOD(void, setListener, (std::shared_ptr<AdListener>));
    MOCK_METHOD(void, cache, (Text));
    MOCK_METHOD(bool, isAvailable, (Text), (const));
    MOCK_METHOD(void, show, (Text));
};

struct MockAnalytics : AnalyticsPlugin {
    MOCK_METHOD(void, init, ());
    MOCK_METHOD(void, startSession, ());
    MOCK_METHOD(void, logEvent, (Text, Text, Text, int));
};

template <class Mock, class Plugin>
Mock& mockInPlaceOf(std::shared_ptr<Plugin>& plugin) {
    const auto mock = std::make_shared<testing::NiceMock<Mock>>();
    plugin = mock;
    return *mock;
}

class Shell : public testing::Test {
protected:
    static constexpr std::string_view closeButton = "GameScene/PauseScreen/Cross_btn.PNG";

    Shell();

    // Replaces the scene with an empty one.
    Layer* newLayer();
    bool isBlocked() const;
    // The paths and queries of this method's requests so far, byte for byte.
    std::vector<std::string> sent(Text method) const;

    Game game;
    ScriptedServer server;
    MockSocial& social = mockInPlaceOf<MockSocial>(services().social);
    MockPurchases& purchases = mockInPlaceOf<MockPurchases>(services().purchases);
    MockAds& ads = mockInPlaceOf<MockAds>(services().ads);
    MockAnalytics& analytics = mockInPlaceOf<MockAnalytics>(services().analytics);
    Layer* layer = nullptr;
};

}  // namespace gorvel
