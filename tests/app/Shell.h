// The launched game on an empty layer, with plug-ins and a server that do only what a test tells them.
#pragma once

#include "driver/Game.h"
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

// Answers every request on loopback alike, and notes what was asked, byte for byte.
class ScriptedServer {
public:
    ScriptedServer();
    ~ScriptedServer();

    std::string url(std::string_view path) const;
    void answer(std::string body, int status = 200);
    // The paths and queries asked for since the last call.
    std::vector<std::string> takeRequests();

private:
    struct State;
    std::unique_ptr<State> state_;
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

    ScriptedServer server;
    Game game;
    MockSocial& social = mockInPlaceOf<MockSocial>(services().social);
    MockPurchases& purchases = mockInPlaceOf<MockPurchases>(services().purchases);
    MockAds& ads = mockInPlaceOf<MockAds>(services().ads);
    MockAnalytics& analytics = mockInPlaceOf<MockAnalytics>(services().analytics);
    Layer* layer = nullptr;
};

}  // namespace gorvel
