// The one way to ask the game server. Nothing is retried, and nothing of a request or a reply is logged.
//
//     ServerRequest::forPlayer("user.getFriendsLevelScore")
//         .with("level_id", 7)
//         .onReply(this, [this](const ServerReply& reply) { showScores(reply.message); })
//         .sendImmediate("7");
#pragma once

#include "Classes/Prelude.h"
#include "Classes/app/Json.h"

namespace gorvel {

// The tokens, ids and names that a login hands out are kept, and sent again in later requests. One
// longer than any real one makes the reply that brought it malformed: kept, it would make each of those
// requests fail, or fill the save.
inline constexpr std::size_t longestToken = 2048;
inline constexpr std::size_t longestId = 64;
// In characters, not bytes: each of a Chinese or Thai name takes three.
inline constexpr std::size_t longestName = 256;
bool isLongerThanAnyName(std::string_view name);

struct ServerReply {
    std::string tag;
    // The reply's "responseMsg". Null when the request failed in any way.
    Json message;
};

class ServerRequest {
public:
    using Completion = std::function<void(const ServerReply&)>;

    static ServerRequest anonymous(std::string_view method) { return ServerRequest(method); }
    // Carries the stored user id and access token.
    static ServerRequest forPlayer(std::string_view method);

    // Parameters go out in the order given. Of a text, only what would break the query is encoded.
    ServerRequest& with(std::string_view name, std::string_view value);
    ServerRequest& with(std::string_view name, int value);
    // The value goes through urlencode().
    ServerRequest& withEncoded(std::string_view name, std::string_view value);

    // Also called for a failed request, but never for one that was dropped with the HTTP client.
    ServerRequest& onReply(Completion completion);
    // The same, as long as the receiver still lives.
    ServerRequest& onReply(Node* receiver, Completion completion);

    std::string url() const;
    // After all that were queued before it.
    void send(std::string_view tag) const { http().send(toHttp(tag)); }
    void sendImmediate(std::string_view tag) const { http().sendImmediate(toHttp(tag)); }

private:
    explicit ServerRequest(std::string_view method);
    ServerRequest& append(std::string_view name, std::string_view encodedValue);
    HttpRequest toHttp(std::string_view tag) const;

    std::string method_;
    std::string query_;
    Completion completion_;
};

// The stored top level.
ServerRequest topLevelSaveRequest();
// A level's score, with its stored stars. The server numbers levels from 1.
ServerRequest scoreSaveRequest(int levelId, int score);

}  // namespace gorvel
