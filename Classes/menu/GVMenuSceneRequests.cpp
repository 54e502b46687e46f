// The drawer at the right edge of the main menu, in which friends ask for lives and give them.
//
// The social network delivers a request again and again until it is deleted there, so two saved lists
// of ids tell which have been queued and which answered.
#include "Classes/app/Connection.h"
#include "Classes/app/GVJniCommunicator.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/Styles.h"
#include "Classes/app/Widgets.h"
#include "Classes/menu/GVMenuScene.h"

namespace gorvel {

namespace {

// createRequestRow compares a request's whole message with these two texts. If one of them
// changes, requests that carry the old wording get a row with no action and no buttons.
constexpr std::string_view askMessage = "CAN I GET A LIFE";
constexpr std::string_view giftMessage = "Take this Life";
constexpr std::string_view askAction = "ASKED A";
constexpr std::string_view giftAction = "GIFTED A";

constexpr double badgePollSeconds = 10;
constexpr double responsePollSeconds = 5;
constexpr int drawerZ = 100;
// The list runs off the screen; this is the middle of what shows, as a fraction of its width.
constexpr double listMiddle = 0.42;

constexpr TextStyle statusStyle{
    .font = fonts::grobold, .size = 25, .color = {238, 243, 69}, .shadow = {colors::black}};
constexpr TextStyle nameStyle = statusStyle.withSize(20);
constexpr TextStyle actionStyle{.font = fonts::grobold, .size = 20};

std::string picture(std::string_view name) {
    return fmt::format("MenuScene/Asked a friend cropped images/{}.PNG", name);
}

GVJniCommunicator& java() {
    return *GVJniCommunicator::sharedManager();
}

// Gives the place of the drawer for either state, measured from the screen's right edge. A drawer
// 400 wide stands 188 left of that edge when open and 108 right of it when closed, so it travels
// 296.
Point drawerPosition(const Node& drawer, bool open) {
    return {screen().right() + drawer.width() * (open ? -0.47 : 0.27), screen().centre().y};
}

// In a list of ids, each is followed by a comma.
bool holdsId(const Key<std::string>& list, const std::string& id) {
    // The comma put in front lets the first id match like the others, and the commas around the id
    // rule out partial matches: in "12,345," the id 345 is found but 34 is not. An empty id never
    // counts as held.
    return !id.empty() && (',' + saved().get(list)).find(',' + id + ',') != std::string::npos;
}

// Writes the closing comma that holdsId searches for. It does not look for an id that is already
// there; a repeated one makes the list longer but changes no answer.
void appendId(const Key<std::string>& list, const std::string& id) {
    saved().set(list, saved().get(list) + id + ',');
}

}  // namespace

void GVMenuScene::updateFacebookResponseIds(const std::string& message, const std::string& senderName,
                                            const std::string& requestId, const std::string& responseId) {
    // It would read back from the lists as two other ids.
    if (requestId.find(',') != std::string::npos) return;

    // An id in either list is not queued again; the delivery is deleted at the network instead.
    // The lists go by requestId, while the deletion needs responseId.
    const bool received = holdsId(keys::receivedRequestIds, requestId);
    if (received || holdsId(keys::answeredRequestIds, requestId)) {
        logInfo("{}", received ? "removing ids" : "deleting second ids");
        java().removeFFaceBookRequestResponse(responseId);
        return;
    }
    hub().currentAskALifeRequest = {message, senderName, requestId, responseId};
    hub().askALifeRequestVector.push_back(hub().currentAskALifeRequest);
    // Saved as soon as the request is queued, so a second copy within the same delivery is caught
    // by the check above.
    appendId(keys::receivedRequestIds, requestId);
    logInfo("adding ids");
}

void GVMenuScene::addResponseInScrollView() {
    logInfo("response In Scroll VIew");
    // The flag is taken before the queue is emptied, since the badge poll needs it later. The
    // clearing has to come last because showRequests builds its rows from the queue.
    hasPendingRequests = !hub().askALifeRequestVector.empty();
    if (requestListView && hasPendingRequests) showRequests();
    if (requestListView && !hasPendingRequests) showRequestStatus("NO NEW REQUEST");
    hub().askALifeRequestVector.clear();
}

void GVMenuScene::checkFaceBokkRequestPresent() {
    askAFriendButton =
        GVLevelSelectionButton::create(picture("Asked a friend base"), {}, [this] { moveAskAFreindBase(); });
    // The button's id doubles as the state of the drawer: moveAskAFreindBase reads it to choose
    // between opening and closing.
    askAFriendButton->buttonId = static_cast<int>(MenuButtonId::askAFriendClosed);
    askAFriendButton->setPosition(drawerPosition(*askAFriendButton, false));
    addChild(Menu::create({askAFriendButton}), drawerZ);
}

void GVMenuScene::startBadgePoll() {
    schedule(&GVMenuScene::checkResponseForNotificationDisplay, badgePollSeconds);
}

void GVMenuScene::checkResponseForNotificationDisplay(float) {
    if (connection() != Connection::loggedIn) return;
    java().checkFaceBookLifeRequest();
    // The flag comes from a delivery, so an answer that arrives after this check brings the badge
    // up on a later round, 10 seconds on. The null check keeps a second badge from being laid over
    // the first.
    if (hasPendingRequests && !askAFriendBadge) {
        askAFriendBadge =
            askAFriendButton->add(Sprite::create(picture("Notification")), askAFriendButton->at(0.03, 0.58));
    }
}

void GVMenuScene::checkResponsesScheduler(float) {
    if (connection() != Connection::offline) java().checkFaceBookLifeRequest();
}

void GVMenuScene::moveAskAFreindBase() {
    playClick();
    if (askAFriendButton->buttonId == static_cast<int>(MenuButtonId::askAFriendOpen)) {
        movePopupInside();
        return;
    }
    // Opening trades the badge poll for the list's own, faster one. hideAskAFriendLayer starts the
    // badge poll again once the drawer has closed.
    unschedule(&GVMenuScene::checkResponseForNotificationDisplay);
    slideDrawer(MenuButtonId::askAFriendOpen, &GVMenuScene::openAskAFriendLayer);
}

void GVMenuScene::movePopupInside() {
    // The list is a child of the scene and not of the drawer, so it would stay behind during the
    // slide.
    removeRequestList();
    slideDrawer(MenuButtonId::askAFriendClosed, &GVMenuScene::hideAskAFriendLayer);
}

void GVMenuScene::slideDrawer(MenuButtonId state, Handler onArrival) {
    // The button stays disabled for the half second of the slide, so a tap cannot start a second
    // move against the first. Both arrival handlers enable it again, and a new one must do the
    // same.
    askAFriendButton->setEnabled(false);
    askAFriendButton->buttonId = static_cast<int>(state);
    const Point target = drawerPosition(*askAFriendButton, state == MenuButtonId::askAFriendOpen);
    askAFriendButton->run(sequence(moveTo(0.5, target), call([this, onArrival] { (this->*onArrival)(); })));
}

void GVMenuScene::hideAskAFriendLayer() {
    askAFriendButton->setEnabled(true);
    startBadgePoll();
}

void GVMenuScene::openAskAFriendLayer() {
    Node& drawer = *askAFriendButton;
    askAFriendButton->setEnabled(true);
    // The member goes back to null along with the badge, or the poll would never put up another.
    drawer.removeChild(std::exchange(askAFriendBadge, nullptr));

    requestListView =
        add(createScrollList(ScrollView::Direction::vertical, drawer.size().scaled(0.8, 0.7), 10),
            drawer.position() - drawer.at(0.2, 1 / 2.8), drawerZ);

    switch (connection()) {
        case Connection::offline: showRequestStatus("NO INTERNET CONNECTION"); break;
        case Connection::loggedOut: showRequestStatus("CONNECT TO FACEBOOK TO ASK LIVES FROM FRIENDS"); break;
        case Connection::loggedIn:
            // This text stands until addResponseInScrollView replaces it with rows or with the
            // news that there are none.
            showRequestStatus("GETTING REQUEST LIST FROM FACEBOOK");
            java().checkFaceBookLifeRequest();
            schedule(&GVMenuScene::checkResponsesScheduler, responsePollSeconds);
            break;
    }
}

void GVMenuScene::removeRequestList() {
    // With the member null, a delivery that comes in after the list is gone still updates the flag
    // but draws nothing.
    removeChild(std::exchange(requestListView, nullptr));
    unschedule(&GVMenuScene::checkResponsesScheduler);
}

void GVMenuScene::showRequestStatus(std::string_view text) {
    ScrollView& list = *requestListView;
    list.content()->removeAllChildren();
    // Rows may have left the content taller than the list. Back at the list's own size, it has
    // nothing to scroll, and a position worked out from the list fits it.
    list.setContentSize(list.size());
    list.content()->add(Label::create(text, statusStyle, {list.size().scaled(0.7, 0.9)}),
                        list.at(listMiddle, 0.5));
}

void GVMenuScene::showRequests() {
    ScrollView& list = *requestListView;
    Node& content = *list.content();
    content.removeAllChildren();

    // Rows are laid out downwards from 0, until it is known how far they reach.
    float y = -0.22f * list.height();
    float bottom = 0;
    // In a list 500 high with rows of 190, the rows land at -110 and -310, and bottom ends at
    // -410. The caller sees to it that there is at least one request.
    for (const auto& request : hub().askALifeRequestVector) {
        const Node* row = content.add(createRequestRow(request), {listMiddle * list.width(), y});
        bottom = y - row->height() / 1.9f;
        y -= 2 * row->height() / 1.9f;
    }

    // Each poll builds the list again, which must not take the player back to its top.
    const float offset = list.offset();
    list.setContentSize({list.width(), -bottom});
    list.jumpToOffset(std::clamp(offset, 0.f, list.maxOffset()));
    // Lifts the rows by the content's final height, so this has to follow setContentSize. With a
    // height of 410, rows at -110 and -310 move to 300 and 100.
    for (Node* row : content.children()) row->setPosition(row->position() + content.at(0, 1));
}

Sprite* GVMenuScene::createRequestRow(const GVDataManager::askALifeRequest& request) {
    const bool asks = request.message == askMessage;
    const bool gives = request.message == giftMessage;
    // A message that is neither text leaves the action empty; its row still names the sender but
    // offers no answer.
    const std::string_view action = asks ? askAction : gives ? giftAction : "";

    Sprite* row = Sprite::create("MenuScene/black box.PNG.png");
    row->setOpacity(0);
    row->add(Label::create(shortName(request.senderName), nameStyle), row->at(0.5, 0.88));
    row->add(Label::create(action, actionStyle), row->at(0.35, 0.6));
    row->add(Sprite::create(picture("Life")), row->at(0.8, 0.6));
    row->add(Sprite::create(picture("Lines")), row->at(0.55, 0.01));

    Menu* answers = row->add(Menu::create(), {}, 3);
    const auto addAnswer = [&](std::string_view name, double across, auto handler) {
        auto* button = GVLevelSelectionButton::create(picture(name), picture(fmt::format("{}OC", name)));
        // The button carries its own copy of what the handlers need, because the queue that holds
        // the request is emptied as soon as the rows are built.
        button->requestId = request.requestId;
        button->responseId = request.responseId;
        button->requestAction = action;
        button->setCallback([this, button, handler] { (this->*handler)(*button); });
        answers->add(button, row->at(across, 0.28));
    };
    if (asks) {
        addAnswer("Yes_btn", 0.2, &GVMenuScene::onLevelYes);
        addAnswer("No_btn", 0.8, &GVMenuScene::onLevelNo);
    } else if (gives) {
        // A gift has one button, drawn as a yes but wired to onLevelNo. The action stored on the
        // button is what tells the two cases apart there.
        addAnswer("Yes_btn", 0.5, &GVMenuScene::onLevelNo);
    }
    return row;
}

void GVMenuScene::onLevelYes(const GVLevelSelectionButton& sender) {
    movePopupInside();
    // Once noted as answered, the same id is deleted on a later delivery instead of being queued.
    appendId(keys::answeredRequestIds, sender.requestId);
    java().giftRequestALife(sender.requestId, sender.responseId);
}

// Declining a request and accepting a gift both end with nothing sent to the friend.
void GVMenuScene::onLevelNo(const GVLevelSelectionButton& sender) {
    movePopupInside();
    appendId(keys::answeredRequestIds, sender.requestId);
    // A gift sets the lives to maxLives, however many were left; declining a request does not
    // touch them.
    if (sender.requestAction == giftAction) saved().set(keys::remainingLives, maxLives);
    java().removeFFaceBookRequestResponse(sender.responseId);
    // Asks for a new delivery at once, since hasPendingRequests still describes the last one and
    // could bring the badge back for a request already answered.
    java().checkFaceBookLifeRequest();
}

}  // namespace gorvel
