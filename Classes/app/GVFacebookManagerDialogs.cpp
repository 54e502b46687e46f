/*
 * Shows the message pop-up and guards the actions that need a network, an advertisement or a
 * login. Each guard returns true when the action may go ahead; otherwise it has already put up a
 * message or started a login, and the caller just returns. Invitations and shares pass through
 * ensureLoggedIn before their dialog opens, and the results come back later through the on...
 * callbacks.
 */
#include "Classes/app/ActivtyIndicator.h"
#include "Classes/app/Confirmation.h"
#include "Classes/app/GVFacebookManager.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/GameTables.h"
#include "Classes/app/HBGameUtility.h"
#include "Classes/app/Widgets.h"

namespace gorvel {

namespace {

// Marks a message's base on its layer, and the menu of its close button on the base.
constexpr int messageTag = 112;

}  // namespace

bool ensureOnline(Node* layer) {
    if (HBGameUtility::checkIsNetworkAvailable()) return true;
    GVFacebookManager::sharedManager()->noInterNetPopUp(layer, messages::offline);
    return false;
}

bool ensureAdReady(Node* layer) {
    // The network is asked about first, so that a player who is offline reads that message and not
    // the one about advertisements.
    if (!ensureOnline(layer)) return false;
    if (services().ads->isAvailable(rewardedAd)) return true;
    GVFacebookManager::sharedManager()->noInterNetPopUp(layer, messages::noAd);
    return false;
}

void GVFacebookManager::noInterNetPopUp(Node* layer, std::string_view text,
                                        std::function<void()> afterClose) {
    // currentLayer is a weak reference, so showAdsPopUpForGAmeMode can arrive here after its layer
    // has gone.
    if (!layer) return;
    ActivtyIndicator::activityIndicatorOnScene("", layer);
    Sprite* base = addPopUpBase(layer, 2000);
    base->setTag(messageTag);
    // The indicator is shared, and whoever else waits on this layer may take it away.
    base->add(BlockingLayer::create(), {});
    const GVLevelSelectionButton* close = addCloseButton(
        base,
        [this, layer, base, afterClose = std::move(afterClose)] {
            // The message and its indicator come off first, so afterClose may put up another
            // message on the same layer without losing it to this close.
            removeInternetPopUp(layer, base);
            if (afterClose) afterClose();
        },
        6);
    close->parent()->setTag(messageTag);
    addPopUpText(base, text, 6);
}

bool GVFacebookManager::closeMessage(Node* layer) {
    const auto& shown = layer->children();
    // Searched from the back, so that with two messages on the layer the one added last is closed
    // and the earlier one stays.
    const auto base = std::find_if(shown.rbegin(), shown.rend(),
                                   [](const Node* child) { return child->tag() == messageTag; });
    if (base == shown.rend()) return false;
    const Node* closeMenu = (*base)->childWithTag(messageTag);
    // Activating the button itself runs the same handler as a click, afterClose included. The cast
    // relies on the tagged menu holding the close button as its first child.
    static_cast<MenuItem&>(*closeMenu->children().front()).activate();
    return true;
}

void GVFacebookManager::removeInternetPopUp(Node* layer, Node* base) {
    playClick();
    closePopup(base, layer);
}

bool GVFacebookManager::ensureLoggedIn(Node* layer) {
    if (!ensureOnline(layer)) return false;
    if (saved().get(keys::loggedIn)) return true;
    // The action that was asked for is not remembered: after the login the player has to choose it
    // again.
    loginToFaceBook(layer);
    return false;
}

void GVFacebookManager::inviteFriends(Node* layer) {
    if (!ensureLoggedIn(layer)) return;
    // Muted only once the login is certain, since onInviteFriendsResult is what restores the
    // music, whether or not the invitation was sent.
    GVSoundManager::sharedManager()->muteMusic();
    const Settings& settings = services().settings;
    services().social->showInviteDialog(settings.appInviteLink, settings.appIconImageUrl);
}

void GVFacebookManager::onInviteFriendsResult(bool ok, const std::string&) {
    logInfo("Invitation {}", ok ? "sent" : "not sent");
    GVSoundManager::sharedManager()->restoreMusic();
}

void GVFacebookManager::sharePic(Node* layer, std::string_view text) {
    constexpr std::size_t longestText = 499;
    if (!ensureLoggedIn(layer)) return;
    const Settings& settings = services().settings;
    services().social->showShareDialog({.kind = ShareInfo::Kind::link,
                                        .link = settings.productSiteUrl,
                                        .title = "Gorvel",
                                        .text = cutUtf8(text, longestText),
                                        .picture = settings.appIconImageUrl});
}

void GVFacebookManager::onSharedSuccess(const std::string&) {
    logInfo("Shared");
}

void GVFacebookManager::onSharedFailed(const std::string& message) {
    device().showMessageBox("share failed", message);
}

void GVFacebookManager::onSharedCancel() {
    logInfo("Share cancelled");
}

}  // namespace gorvel
