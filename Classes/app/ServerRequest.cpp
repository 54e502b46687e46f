/*
 * Collects a server call as query text and turns it into an HTTP request. The constructor puts the
 * application key first, the with() methods append to the query, and url() closes it with the
 * method name. toHttp() wraps the completion so that it receives the parsed reply's message.
 */
#include "Classes/app/ServerRequest.h"

#include "Classes/app/HBGameUtility.h"
#include "Classes/app/Keys.h"
#include "Classes/app/Urls.h"
#include "services/Services.h"

namespace gorvel {

ServerRequest::ServerRequest(std::string_view method) : method_(method) {
    with("applicationKey", services().settings.applicationKey);
}

// The id and token are read from the store now, so a request built before a login does not pick up
// the new ones.
ServerRequest ServerRequest::forPlayer(std::string_view method) {
    return ServerRequest(method)
        .with("userId", saved().get(keys::userId))
        .with("accessToken", saved().get(keys::accessToken));
}

ServerRequest& ServerRequest::with(std::string_view name, std::string_view value) {
    return append(name, escapeQueryValue(value));
}

ServerRequest& ServerRequest::with(std::string_view name, int value) {
    return append(name, std::to_string(value));
}

ServerRequest& ServerRequest::withEncoded(std::string_view name, std::string_view value) {
    return append(name, urlencode(value));
}

ServerRequest& ServerRequest::append(std::string_view name, std::string_view encodedValue) {
    // Names go in as they are, and each pair ends in an ampersand, ready for the next or for the
    // methodName that url() adds last.
    query_ += fmt::format("{}={}&", name, encodedValue);
    return *this;
}

ServerRequest& ServerRequest::onReply(Completion completion) {
    completion_ = std::move(completion);
    return *this;
}

ServerRequest& ServerRequest::onReply(Node* receiver, Completion completion) {
    // Held weakly, so a pending reply neither keeps the receiver alive nor runs a completion that
    // uses it after it has gone.
    return onReply([receiver = Weak(receiver), completion = std::move(completion)](const ServerReply& reply) {
        if (receiver) completion(reply);
    });
}

std::string ServerRequest::url() const {
    return fmt::format("{}{}methodName={}", services().settings.gameServerBaseUrl, query_, method_);
}

HttpRequest ServerRequest::toHttp(std::string_view tag) const {
    // Copies the completion, since the builder is often a temporary that is gone before the reply
    // arrives.
    return {url(), std::string(tag), [completion = completion_](const HttpResponse& response) {
                const Json document = HBGameUtility::getResponseBuffer(response);
                if (completion) completion({response.tag, document["responseMsg"]});
            }};
}

bool isLongerThanAnyName(std::string_view name) {
    // No character takes more than four bytes, so a text longer than that is not read through.
    constexpr std::size_t widestCharacter = 4;
    // 1025 bytes are refused undecoded, 300 ASCII letters only after counting, while 256 Thai
    // characters in 768 bytes pass.
    return name.size() > widestCharacter * longestName || decodeUtf8(name).size() > longestName;
}

ServerRequest topLevelSaveRequest() {
    return ServerRequest::forPlayer("user.saveUserInfo")
        .with("name", "")
        .with("current_level", saved().get(keys::topLevel))
        .with("coconut_count", "")
        .with("power_up_count", "");
}

// Stars are stored from level 0, hence the minus one: levelId 7 reads the count of stored level 6,
// or 1 if none is stored.
ServerRequest scoreSaveRequest(int levelId, int score) {
    return ServerRequest::forPlayer("score.save")
        .with("level_id", levelId)
        .with("score", score)
        .with("star_count", saved().get(keys::starCount(levelId - 1), 1));
}

}  // namespace gorvel
