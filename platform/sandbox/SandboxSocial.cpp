/*
 * Plays a social network from the sample people and one saved login flag, which decides whether
 * the token, user id and friends are given out. Results that the game waits for go through
 * report() into a queue, and deliverSoon() passes them to the listener in order, one to a
 * main-thread task. Without a listener the queue is kept, and setListener() sets it moving again.
 */
#include "sandbox/SandboxSocial.h"

#include "sandbox/Samples.h"
#include "sandbox/Sheet.h"

namespace gorvel {

using namespace engine;

namespace {

// Saved state rather than a member, so the static isLoggedIn() and logIn() work without the
// plug-in at hand.
constexpr Key<bool> loggedIn{"sandbox.loggedIn", false};

}  // namespace

bool SandboxSocial::isLoggedIn() {
    return saved().get(loggedIn);
}

void SandboxSocial::logIn() {
    saved().set(loggedIn, true);
}

void SandboxSocial::setListener(SocialListener* listener) {
    listener_ = listener;
    deliverSoon();
}

void SandboxSocial::logout() {
    saved().set(loggedIn, false);
}

// The permissions asked for make no difference: the sheet grants or refuses as a whole.
void SandboxSocial::requestReadPermissions(const std::vector<std::string>&) {
    const auto answer = [this](bool granted) {
        // Saved before the event is queued, so a listener that hears "success" can already read
        // the token and the user id.
        if (granted) logIn();
        report([granted](SocialListener& to) { to.onPermission(granted, granted ? "success" : "cancel"); });
    };
    Sheet::show({.picture = "Sandbox/Friends.png",
                 .title = "Play with friends",
                 .text = fmt::format("Log in as {} to meet four sample friends and race them along the map.",
                                     samples::player.name),
                 .accept = {"Log in", [answer] { answer(true); }},
                 .cancel = {"Cancel", [answer] { answer(false); }}});
}

std::string SandboxSocial::accessToken() const {
    return isLoggedIn() ? token_ : "";
}

std::string SandboxSocial::userId() const {
    return isLoggedIn() ? std::to_string(samples::player.socialId) : "";
}

void SandboxSocial::graphRequest(const std::string& path, const std::string&, const Parameters&,
                                 const std::string& tag) {
    // Only "me" has an answer, and only when online and logged in. The doubled braces print as
    // single ones: {"id":"9000000001","name":"Sample Me"}. The error text is not a format string,
    // so its braces stand single.
    const std::string json = path == "me" && isReachable()
                                 ? fmt::format(R"({{"id":"{}","name":"{}"}})", userId(), samples::player.name)
                                 : R"({"error":{"message":"Not available"}})";
    // Errors come the same way as answers, with the caller's tag to match them to the request.
    report([tag, json](SocialListener& to) { to.onAPI(tag, json); });
}

void SandboxSocial::fetchFriends() {
    // Whether the network can be reached is settled at the call, not when a listener hears of it.
    report([ok = isReachable()](SocialListener& to) { to.onFetchFriends(ok, ok ? "" : "Not available"); });
}

// Also offline: the game stores this list whatever the fetch reported.
std::vector<SocialFriend> SandboxSocial::friends() const {
    std::vector<SocialFriend> list;
    if (!isLoggedIn()) return list;
    for (const samples::Person& person : samples::friends) {
        const std::string name = person.name;
        // "Sample Bo" splits into "Sample" and "Bo". Without a blank, find() gives npos and npos +
        // 1 wraps to 0, so both parts would be the whole name.
        const std::size_t blank = name.find(' ');
        list.push_back(
            {std::to_string(person.socialId), name, name.substr(0, blank), name.substr(blank + 1), true});
    }
    return list;
}

void SandboxSocial::showInviteDialog(const std::string&, const std::string&) {
    const auto answer = [this](bool sent) {
        report([sent](SocialListener& to) { to.onInviteFriendsResult(sent, sent ? "sent" : "cancel"); });
    };
    Sheet::show({.picture = "Sandbox/Letter.png",
                 .title = "Invite friends",
                 .text = "Ask your sample friends to come and sort with you. Nothing is really sent.",
                 .accept = {"Invite", [answer] { answer(true); }},
                 .cancel = {"Cancel", [answer] { answer(false); }}});
}

void SandboxSocial::showShareDialog(const ShareInfo& info) {
    // Each of the three endings reports one event; setting fail is what adds the third button to
    // the sheet.
    Sheet::show({
        .picture = "Sandbox/Share.png",
        .title = "Tell your friends",
        .text = info.text,
        .accept = {"Share", [this] { report([](SocialListener& to) { to.onSharedSuccess("shared"); }); }},
        .cancel = {"Cancel", [this] { report([](SocialListener& to) { to.onSharedCancel(); }); }},
        .fail =
            [this] { report([](SocialListener& to) { to.onSharedFailed("The pretend share failed."); }); },
    });
}

void SandboxSocial::report(std::function<void(SocialListener&)> event) {
    unheard_.push_back(std::move(event));
    deliverSoon();
}

// One at a time, since an event may change the listener.
void SandboxSocial::deliverSoon() {
    runOnMainThread([this] {
        // Leaves the queue untouched while nobody listens.
        if (!listener_ || unheard_.empty()) return;
        const auto event = std::move(unheard_.front());
        // Removed before the call, so events that the listener causes line up behind those still
        // waiting.
        unheard_.pop_front();
        event(*listener_);
        deliverSoon();
    });
}

}  // namespace gorvel
