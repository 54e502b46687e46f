// The panel under the level pop-up, with the friends' scores on that level.
#include "Classes/app/Connection.h"
#include "Classes/app/ServerRequest.h"
#include "Classes/app/SpriteFromUrl.h"
#include "Classes/app/Styles.h"
#include "Classes/app/Widgets.h"
#include "Classes/map/GVLevelSelectionScene.h"
#include "Classes/map/MapRules.h"

namespace gorvel {

namespace {

// One above the raised level pop-up, which stands at 1200. The strip of cards uses the same value.
constexpr int panelZ = 1201;
// Where the cards stand on the strip, in strip widths.
constexpr double firstCard = 0.15;
// With the first card this puts centres at 0.15, 0.5 and 0.85, so three cards fill one width of
// the strip.
constexpr double cardSpacing = 0.35;

Label* addStatus(Sprite* panel, std::string_view text) {
    constexpr TextStyle style{.font = fonts::rocko, .size = 20, .color = {143, 0, 0}};
    return panel->add(Label::create(text, style, {panel->size().scaled(0.5, 0.8)}), panel->at(0.5, 0.6), 11);
}

Sprite* friendCard(const fbFriendListStructureForCurrentLevel& person) {
    constexpr TextStyle nameStyle{.font = fonts::grobold, .size = 15};
    constexpr TextStyle scoreStyle = nameStyle.withSize(20).withColor({255, 162, 48});

    auto* card = Sprite::create("GameScene/levelDescription/friends_profile_box.png");
    card->add(SpriteFromUrl::create(person.avatar, "GameScene/levelDescription/friends_photo_mask.png"),
              card->at(0.5, 0.4));
    auto* scoreBox = Sprite::create("GameScene/levelDescription/friends_score_box.png");
    // Subtracting the box's own height lowers it by that much from the point at 0.3 of the card.
    card->add(scoreBox, card->at(0.5, 0.3) - scoreBox->at(0, 1));
    card->add(Label::create(shortName(person.name), nameStyle), card->at(0.5, 0.8));
    scoreBox->add(Label::create(std::to_string(person.score), scoreStyle), scoreBox->centre());
    return card;
}

}  // namespace

void GVLevelSelectionScene::addFriendsPanel() {
    friendsPanel =
        add(Sprite::create("GameScene/levelDescription/friends_panel.png"), screen().at(0.5, 0), panelZ);
    // The panel is placed on the lower edge of the screen, so 35% of its height hangs below it.
    friendsPanel->setAnchor({0.5, 0.35});

    switch (connection()) {
        case Connection::offline:
            addStatus(friendsPanel, "Please Connect To Internet To Access Your Facebook Friend Score");
            break;
        case Connection::loggedOut:
            addStatus(friendsPanel, "Connect To FaceBook To Access Your Facebook Friend Score");
            break;
        case Connection::loggedIn:
            // With no friends saved there is nothing to ask for, and the panel stays bare.
            if (saved().get(keys::friendIds).empty()) break;
            // Kept so that addFriendList can take it away when the scores arrive.
            friendsLoadingLabel = addStatus(friendsPanel, "Loading...");
            // Levels count from 0 here and from 1 in the request: selectedLevel 4 asks for level
            // 5.
            getFriendListForCurrentLevel(selectedLevel + 1);
            break;
    }
}

void GVLevelSelectionScene::getFriendListForCurrentLevel(int levelId) {
    // Remembers which level is awaited. A reply is used only if its tag names this one.
    pendingFriendLevel = levelId;
    const std::string ids = saved().get(keys::friendIds);
    ServerRequest::forPlayer("user.getFriendsLevelScore")
        .with("fbFriendList", ids)
        .with("level_id", levelId)
        .onReply(this,
                 [this, named = namedIds(ids)](const ServerReply& reply) {
                     onHttpRequestCompletedFriendListForCurrentLevel(reply, named);
                 })
        .sendImmediate(std::to_string(levelId));
}

void GVLevelSelectionScene::onHttpRequestCompletedFriendListForCurrentLevel(
    const ServerReply& reply, const std::set<std::string>& named) {
    auto scores = readFriendScores(reply.message, named);
    // Closing the pop-up sets the awaited level to 0, which a tag such as "5" does not match. A
    // late reply therefore never reaches addFriendList, which needs the panel to exist.
    if (!scores || reply.tag != std::to_string(pendingFriendLevel)) return;
    // A level that was opened twice has two replies coming.
    pendingFriendLevel = 0;
    friendsForLevel = std::move(*scores);
    addFriendList();
}

void GVLevelSelectionScene::addFriendList() {
    // Clears the pointer along with the label, so that nothing holds on to a removed node.
    friendsPanel->removeChild(std::exchange(friendsLoadingLabel, nullptr));
    if (friendsForLevel.empty()) {
        addStatus(friendsPanel, "NO FACEBOOK FRIEND PLAYED THIS LEVEL YET..");
        return;
    }

    // No wider than the screen, or a narrow one would cut the third card off.
    const Size window{std::min(friendsPanel->width(), screen().width), 0.55 * friendsPanel->height()};
    // The strip is a child of the scene and not of the panel, so closing or lowering the pop-up
    // has to deal with it separately.
    auto* strip =
        add(createScrollList(ScrollView::Direction::horizontal, window, 10), screen().origin(), panelZ);
    // Must be set before the first cards are made, as addFriendCardsInView works on this member.
    friendsScrollView = strip;
    const int count = static_cast<int>(friendsForLevel.size());
    strip->setContentSize(window.scaled(0.7 * (count - 2), 1));
    friendCardsMade.assign(friendsForLevel.size(), false);
    // The first cards are made by hand, since the handler below runs only on scrolling.
    addFriendCardsInView();
    strip->onScroll([this] { addFriendCardsInView(); });
}

// A card, and the download of its picture, waits until the strip is scrolled to it: however many
// friends there are, only those that have been on view cost anything.
void GVLevelSelectionScene::addFriendCardsInView() {
    const ScrollView& strip = *friendsScrollView;
    // The last card whose centre lies left of x.
    const auto cardBefore = [&](float x) {
        // Reverses the placing of the cards. It needs floor, as a cast alone would round towards
        // zero: x = 0 gives about -0.43, which must become -1 and not 0.
        return static_cast<int>(std::floor((x / strip.width() - firstCard) / cardSpacing));
    };
    // The card whose centre is just left of the view is included, because its right half may still
    // show.
    const int first = std::max(cardBefore(strip.offset()), 0);
    // One card past the right edge is included for the same reason. Unscrolled, the edge gives 2
    // (0.85 / 0.35 is about 2.43), so cards 0 to 3 are made if there are that many.
    const int last = std::min(cardBefore(strip.offset() + strip.width()) + 1,
                              static_cast<int>(friendsForLevel.size()) - 1);
    for (int index = first; index <= last; ++index) {
        if (friendCardsMade[index]) continue;
        friendCardsMade[index] = true;
        // Places are in strip widths and may pass 1: card 4 stands at 1.55 widths, inside the
        // scrolled content.
        strip.content()->add(friendCard(friendsForLevel[index]),
                             strip.at(firstCard + cardSpacing * index, 0.6));
    }
}

}  // namespace gorvel
