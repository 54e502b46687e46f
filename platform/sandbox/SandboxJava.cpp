/*
 * Answers the game's Java calls with records, sheets and log lines, and keeps the sample friends'
 * requests for lives. Those live twice: in the inbox, which is what the game is handed, and as
 * saved flags, from which the constructor fills the inbox at the next launch. Code that adds or
 * removes a sample must change both.
 */
#include "sandbox/SandboxJava.h"

#include "sandbox/Records.h"
#include "sandbox/Samples.h"
#include "sandbox/SandboxSocial.h"
#include "sandbox/Sheet.h"
#include "services/Services.h"

namespace gorvel {

using namespace engine;

namespace {

// True by default, so a new player finds both samples waiting; an answer turns the flag off.
constexpr Key<bool> requestWaits{"sandbox.lifeRequestWaits", true};
constexpr Key<bool> giftWaits{"sandbox.giftWaits", true};
// Each gift needs an id of its own: the game discards one that it has answered before.
constexpr Key<int> giftNumber{"sandbox.giftNumber", 1};

SandboxJava::LifeRequest sampleRequest() {
    return {SandboxJava::asksForLife, samples::friends[0].name, "ask1", "ask1_response"};
}

// The ids follow from the saved number alone: 1 gives "gift1" and "gift1_response". They stay the
// same after a restart, until receiveGift() raises the number.
SandboxJava::LifeRequest sampleGift() {
    const std::string id = fmt::format("gift{}", saved().get(giftNumber));
    return {SandboxJava::givesLife, samples::friends[1].name, id, id + "_response"};
}

}  // namespace

SandboxJava::SandboxJava(std::shared_ptr<Network> network) : network_(std::move(network)) {
    if (saved().get(requestWaits)) inbox.push_back(sampleRequest());
    if (saved().get(giftWaits)) inbox.push_back(sampleGift());
}

bool SandboxJava::isConnectedToNetwork() {
    // The game asks this before it sends a request, which then meets the time as it is now.
    network_->readClock();
    return network_->isOnline();
}

void SandboxJava::unlockAchievement(int number) {
    records::unlockAchievement(number);
}

void SandboxJava::updateLeaderBoardScore(int score) {
    records::submitScore(score);
}

void SandboxJava::showAchievement() {
    records::showAchievements();
}

void SandboxJava::showLeaderBoard() {
    records::showLeaderboard();
}

void SandboxJava::googleShareWithMessage(const std::string& text) {
    Sheet::show({.picture = "Sandbox/Share.png",
                 .title = "Share your score",
                 .text = text,
                 .accept = {"Share"},
                 .cancel = {"Cancel"}});
}

void SandboxJava::getFaceBookGiftResponse() {
    runOnMainThread([this] {
        JavaReceiver* game = services().javaReceiver;
        // Checked when the task runs, not when the game asks. If something is lacking, the inbox
        // is left as it is for a later call.
        if (!game || !network_->isOnline() || !SandboxSocial::isLoggedIn()) return;
        // The game deletes a request that it is handed twice, even one that the player never saw.
        game->setFaceBookReceivedIdNull();
        game->clearaskALifeRequestVector();
        // A copy, since the game may remove a request as it receives it.
        for (const LifeRequest& request : std::vector(inbox)) {
            game->updateResponseId(request.message, request.senderName, request.requestId,
                                   request.responseId);
        }
        game->addResponseInScrollView();
    });
}

void SandboxJava::onClickRequestButton() {
    Sheet::show({.picture = "Sandbox/Gift.png",
                 .title = "Ask for a life",
                 .text = "Your sample friends always say yes. Their gift will wait behind the tab at the "
                         "side of the main menu.",
                 .accept = {"Ask", [this] { receiveGift(); }},
                 .cancel = {"Cancel"}});
}

void SandboxJava::receiveGift() {
    // One gift waits at a time, so asking again before it is answered adds nothing.
    if (saved().get(giftWaits)) return;
    saved().set(giftWaits, true);
    // Raised before sampleGift() reads it: after "gift1" the new entry is "gift2".
    saved().set(giftNumber, saved().get(giftNumber) + 1);
    inbox.push_back(sampleGift());
}

void SandboxJava::giveGiftResponse(const std::string& requestId, const std::string& responseId) {
    logInfo("life given for request {}", requestId);
    removeRequestResponse(responseId);
}

void SandboxJava::removeRequestResponse(const std::string& responseId) {
    // Without clearing the flag, the constructor would bring the answered request back at the next
    // launch. An id that matches neither sample affects the inbox alone.
    if (responseId == sampleRequest().responseId) saved().set(requestWaits, false);
    if (responseId == sampleGift().responseId) saved().set(giftWaits, false);
    // The id is captured by copy, since the caller's string may belong to an inbox entry that
    // erase_if overwrites.
    std::erase_if(inbox,
                  [responseId](const LifeRequest& request) { return request.responseId == responseId; });
}

void SandboxJava::showLocalNotification(const std::string& text, int seconds, int id) {
    engine::logInfo("Notification {} in {} s: {}", id, seconds, text);
}

void SandboxJava::cancelLocalNotification(int id) {
    engine::logInfo("Notification {} cancelled", id);
}

}  // namespace gorvel
