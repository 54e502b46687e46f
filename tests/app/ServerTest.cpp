/*
 * Checks what the game sends to its server and what it accepts back. Requests are built from a
 * method name and parameters, go out on send, and reach the scripted server in a later step, where
 * their exact text can be read. Replies come back as a Json message that turns null when the body
 * is unusable, and reading a value as the wrong type gives nothing instead of an error. The score
 * upload runs on the same path.
 */
#include "Classes/app/GVDataManager.h"
#include "Classes/app/ServerRequest.h"
#include "Classes/app/Urls.h"
#include "Shell.h"

namespace gorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Server : public Shell {
protected:
    ServerReply replyTo(std::string body, int status = 200) {
        server.reply("m", std::move(body), status);
        // The callback writes here by reference, so the reply has to arrive in the one step below.
        // If none came, the tag would stay empty and fail the check.
        ServerReply received;
        ServerRequest::forPlayer("m")
            .onReply([&](const ServerReply& reply) { received = reply; })
            .send("tag");
        game.step();
        EXPECT_EQ(received.tag, "tag");
        return received;
    }
};

TEST_F(Server, RequestsGoOutInTheEnvelopeWithOnlyHarmfulBytesEncoded) {
    ServerRequest::anonymous("user.login")
        .withEncoded("name", "Zoé-A. (x_y)!*'~")
        .withEncoded("none", "")
        .send("");
    ServerRequest::forPlayer("user.getUserInfo").send("");
    saved().set(keys::userId, 7);
    // The encoded & keeps "methodName=x" inside the token, where a bare one would start a second
    // methodName. The dot, slash and equals sign do no harm there and pass unchanged.
    saved().set(keys::accessToken, "a.b-c_d=/&methodName=x#%+ \r\n");
    ServerRequest::forPlayer("m").with("friends", "1,2,3").with("score", -1).send("");
    game.step();

    const std::string start =
        "/gorvel-v1/rest.php?applicationKey=" + services().settings.applicationKey + "&";
    EXPECT_THAT(sent("user.login"),
                ElementsAre(start + "name=Zo%c3%a9%2dA%2e%20(x%5fy)!*'~&none=&methodName=user.login"));
    // Before a login the player's fields are still sent, as 0 and as empty.
    EXPECT_THAT(sent("user.getUserInfo"),
                ElementsAre(start + "userId=0&accessToken=&methodName=user.getUserInfo"));
    EXPECT_THAT(sent("m"),
                ElementsAre(start + "userId=7&accessToken=a.b-c_d=/%26methodName=x%23%25%2b%20%0d%0a"
                                    "&friends=1,2,3&score=-1&methodName=m"));
}

TEST_F(Server, AnIdCannotLeadAPictureAddressElsewhere) {
    // With its dots, slash and question mark encoded, the id stays a single path segment and
    // cannot begin a query.
    EXPECT_EQ(profilePictureUrl("../x?y"), services().settings.facebookGraphBaseUrl +
                                               "%2e%2e%2fx%3fy/picture?type=large&return_ssl_resources=1");
}

TEST_F(Server, RepliesAreReadByTypeWhateverTheirStatus) {
    const Json message = replyTo(R"({"responseMsg": {"list": [7, "7", 7.5, 4294967296]}})", 500).message;
    const auto list = message["list"].elements();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].integer(), 7);
    EXPECT_FALSE(list[0].text());
    EXPECT_EQ(list[1].text(), "7");
    // 4294967296 is 2^32, which would turn into 0 if it were cut down to 32 bits.
    EXPECT_FALSE(list[1].integer() || list[2].integer() || list[3].integer());
    // Looking up a name in a list gives null, and so does looking further into that null.
    EXPECT_TRUE(message["list"]["no"]["such"].isNull());
    EXPECT_TRUE(message.elements().empty());
}

TEST(Json, OnlyAWholeNumberWithinAnIntIsAnInteger) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483647", std::numeric_limits<int>::max()},
        {"-0", 0},
        {"2147483648", {}},
        {"18446744073709551616", {}},
        {"7.0", {}},
        {"7e0", {}},
        // Its exponent and its decimals add up to less than an int can hold.
        {"0.00000000001e-2147483639", {}},
    };
    for (const auto& [number, expected] : cases) {
        const auto list = Json::parse(fmt::format("[{}, 1]", number)).elements();
        ASSERT_EQ(list.size(), 2u) << number;
        EXPECT_EQ(list[0].integer(), expected) << number;
        EXPECT_FALSE(list[0].text()) << number;
        // The number after it shows that a refused one does not spoil the rest of the list.
        EXPECT_EQ(list[1].integer(), 1) << number;
    }
}

TEST_F(Server, BadRepliesArriveAsNothing) {
    // Half a million nested lists would exhaust the stack of a parser that recurses without a
    // limit.
    const std::string deep = std::string(500'000, '[') + std::string(500'000, ']');
    // Well formed, so it is the 9 MiB that get it refused.
    const std::string huge = R"({"responseMsg": ")" + std::string(9 << 20, 'x') + "\"}";
    for (const std::string& body : std::initializer_list<std::string>{
             "", "<html>", R"({"responseMsg": {"a": 1)", R"({"responseMsg": {}} x)", R"(["responseMsg"])",
             R"({"responseMsg": 1e99999999999})", deep, huge}) {
        EXPECT_TRUE(replyTo(body).message.isNull()) << body.substr(0, 40);
    }
}

TEST_F(Server, NoReplyReachesAReceiverThatIsGone) {
    int replies = 0;
    const auto ask = [&] {
        ServerRequest::anonymous("m").onReply(layer, [&](const auto&) { ++replies; }).send("");
    };
    ask();
    game.step();
    ask();
    // The layer goes while the second request is on its way, so the count stays at one.
    newLayer();
    game.step();
    EXPECT_EQ(replies, 1);
}

TEST_F(Server, NoSecretIsLogged) {
    saved().set(keys::accessToken, "secret");
    services().settings.applicationKey = "24680";
    replyTo(R"({"responseMsg": "secret"})", 500);
    // Nothing is expected to answer here, so this failure has no status, while the one above had
    // 500. Both must log the same bare line, without the address that carries the key and token.
    services().settings.gameServerBaseUrl = "http://127.0.0.1:1/rest.php?";
    replyTo("");
    EXPECT_THAT(game.log, testing::Contains("response failed").Times(2));
    for (const char* secret : {"secret", "24680", "rest.php"}) {
        EXPECT_THAT(game.log, testing::Not(testing::Contains(HasSubstr(secret))));
    }
}

TEST_F(Server, UploadsEveryLevelBelowTheTopOne) {
    saved().set(keys::topLevel, 3);
    // Level 2 stays locked, and its saved score of 102 must go out as -1. Level 3 is the top one
    // and is not sent, though it is unlocked.
    for (const int level : {0, 1, 3}) saved().set(keys::levelUnlocked(level), true);
    for (const int level : {0, 1, 2}) saved().set(keys::bestScore(level), 100 + level);
    saved().set(keys::starCount(1), 3);
    hub().saveScoreUsingDatamanger();
    game.step();
    // Ids on the server start at 1, so level 0 goes out as 1. Levels without saved stars are sent
    // with one.
    EXPECT_THAT(sent("score.save"), testing::UnorderedElementsAre(
                                        HasSubstr("&level_id=1&score=100&star_count=1&methodName=score.save"),
                                        HasSubstr("&level_id=2&score=101&star_count=3&"),
                                        HasSubstr("&level_id=3&score=-1&star_count=1&")));
}

}  // namespace
}  // namespace gorvel
