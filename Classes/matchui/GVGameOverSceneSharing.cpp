// Telling friends about a score, and inviting them.
#include "Classes/app/GVFacebookManager.h"
#include "Classes/app/GVJniCommunicator.h"
#include "Classes/matchui/Match.h"
#include "Classes/matchui/ResultRules.h"

namespace gorvel {

namespace {

// One text for both networks, made from the mode, the level and the score of this match.
std::string boast() {
    return shareText(hub().gameMode, playedLevel(), match().gameLayer->score);
}

}  // namespace

void GVGameOverScene::addShareButtons(const Node& plate) {
    // The pressed picture has the button's name with OC added, so both files must exist under that
    // pattern. Buttons start without a position, since theirs depends on their own size, known
    // only once they are made.
    const auto addSocialButton = [this](std::string_view name, void (GVGameOverScene::*action)()) {
        return addButton(
            resultLayer, resultPicture(name), resultPicture(fmt::format("{}OC", name)), {},
            [this, action] { (this->*action)(); }, 10);
    };
    // Each row tucks a little under the one above it.
    const auto below = [](const Node& upper, const Node* node) {
        // A node 50 high under one 100 high comes to lie 100 - 20 = 80 lower, measured between
        // their positions.
        return upper.y() - upper.height() + node->height() / 2.5;
    };

    // Each position builds on a node placed before it: Invite on the plate, Google on Invite,
    // Facebook on Google. Moving one moves those after it, and the order of these steps cannot be
    // changed.
    Node* invite = addSocialButton("youWin/Invite to facebook", &GVGameOverScene::onClickInvite);
    invite->setPosition({plate.x(), below(plate, invite)});
    auto* caption = Sprite::create(resultPicture("youWin/Share"));
    resultLayer->add(caption, {invite->x() - caption->width() / 2, below(*invite, caption)}, 10);
    Node* google = addSocialButton("youWin/Google+ btn", &GVGameOverScene::onClickGoogleShare);
    google->setPosition({invite->x() + google->width(), below(*invite, google)});
    Node* social = addSocialButton("youWin/facebook btn", &GVGameOverScene::onClickFacebookShare);
    // Caption, Google and Facebook form one row, as all three take their height from Invite.
    social->setPosition({google->x() + google->width() / 2.6 + social->width(), below(*invite, social)});
}

void GVGameOverScene::onClickGoogleShare() {
    playClick();
    logEvent("Social", "ScoreShare", "G+ Share");
    // The press is logged even when the player is offline; the text goes out only if ensureOnline
    // agrees.
    if (ensureOnline(resultLayer)) GVJniCommunicator::sharedManager()->doGooglePlusShareWithMessage(boast());
}

void GVGameOverScene::onClickFacebookShare() {
    playClick();
    logEvent("Social", "ScoreShare", "FaceBook");
    GVFacebookManager::sharedManager()->sharePic(resultLayer, boast());
}

void GVGameOverScene::onClickInvite() {
    playClick();
    logEvent("Social", "InviteFriends", "FaceBook Invite");
    GVFacebookManager::sharedManager()->inviteFriends(resultLayer);
}

}  // namespace gorvel
