// One billboard on each piece shows that environment's leaders, or what keeps it from showing them.
#include "Classes/app/ActivtyIndicator.h"
#include "Classes/app/Connection.h"
#include "Classes/app/GVFacebookManager.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/GVUIButton.h"
#include "Classes/app/GameTables.h"
#include "Classes/app/ServerRequest.h"
#include "Classes/app/Styles.h"
#include "Classes/app/Widgets.h"
#include "Classes/map/GVLevelSelectionScene.h"
#include "Classes/map/MapRules.h"

namespace gorvel {

namespace {

// Longer than a request to the game server can take. A login that ends later still counts.
constexpr float loginPatienceSeconds = 45;

// Box width and place are fractions of the billboard's own size, so a notice keeps its proportions
// on billboards of other sizes. At 11 it lies above the environment's name and the Facebook icon,
// which are added at 10.
Label* addNotice(Node* billboard, std::string_view text, double boxWidth, double across, float tilt) {
    constexpr TextStyle style{.font = fonts::rocko, .size = 15, .color = {143, 0, 0}, .italic = true};
    Label* notice = Label::create(text, style, {billboard->size().scaled(boxWidth, 0.8)});
    notice->setRotation(tilt);
    return billboard->add(notice, billboard->at(across, 0.5), 11);
}

void addOfflineNotice(Node* billboard) {
    constexpr std::string_view text = "Please Connect To Internet To Access LeaderBoard";
    // The range runs over the whole text. Its size is counted in bytes, which equals the number of
    // letters as long as the text stays plain ASCII.
    addNotice(billboard, text, 0.5, 0.6, -6)->styleLetters(0, text.size(), {.rotation = 8});
}

// The tag is worked out when the request is sent and again when the reply comes. With mapOpenings
// at 7 it is "7numberCalled", so a reply that arrives once the count is 8 no longer matches and is
// dropped.
std::string leaderboardTag() {
    return fmt::format("{}numberCalled", saved().get(keys::mapOpenings));
}

// The player and the friends, whose leaders and progress are asked for.
std::string leaderboardIds() {
    return fmt::format("{},{}", saved().get(keys::socialUserId), saved().get(keys::friendIds));
}

}  // namespace

void GVLevelSelectionScene::addBillBoard() {
    // Read once before the loop, so that the billboards agree even if the connection changes while
    // they are built.
    const Connection state = connection();
    for (int environment = 0; environment < environmentCount; ++environment) {
        Sprite* piece = mapPieces[environment];
        const Point fractions = levelFile.billBoardPositions[environment];
        // The handler looks its billboard up by number when it is pressed, because the pointer
        // does not exist yet while the button is being made.
        auto* billboard = addButton(
            piece, mapPicture("leaderboard.png"), {}, piece->at(fractions.x, fractions.y),
            [this, environment] { changeDisplayOfLeaderBoard(billboards[environment]); }, 3);
        // Billboards are appended in the order of the environments. The press handler relies on
        // this, as it uses the environment's number as the index.
        billboards.push_back(billboard);
        billboard->environmentIndex = environment;
        // Picture names count from 1 and environments from 0, so environment 0 takes text1.png.
        billboard->add(Sprite::create(mapPicture(fmt::format("text{}.png", environment + 1))),
                       billboard->at(0.658, 0.8), 10);
        billboard->add(Sprite::create(mapPicture("Facebook Icon.PNG")), billboard->at(0.3, 0.8), 10);

        switch (state) {
            case Connection::offline: addOfflineNotice(billboard); break;
            case Connection::loggedOut: addLoginButton(billboard); break;
            case Connection::loggedIn: billboard->addConnectingLabel(); break;
        }
    }
}

void GVLevelSelectionScene::addLoginButton(GVLevelSelectionButton* billboard) {
    constexpr std::string_view pressed = "MenuScene/MainScene/facebook_loginOC.png";
    auto* button = GVUIButton::create("MenuScene/MainScene/facebook_login.png", pressed, pressed);
    button->setScale(0.8f);
    button->setRotation(-8);
    // The login starts when the touch ends. Its beginning is only logged.
    button->onTouch([this](Button::Event event) {
        if (event == Button::Event::began) logInfo("CLICKED touch began");
        if (event == Button::Event::ended) onClickBillboardLogin();
    });
    billboard->loginButton = billboard->add(button, billboard->at(0.7, 0.5));
}

void GVLevelSelectionScene::onClickBillboardLogin() {
    playClick();
    // Checked before anything is locked, so a player without a connection keeps a usable map.
    if (!ensureOnline(this)) return;
    setLevelAndLoginButtonsEnabled(false);
    backButton->setEnabled(false);
    // Reset for each attempt, or a second login would start with the waiting time of the first
    // already used up.
    loginSeconds = 0;
    // The watch starts before the login is asked for, so the locked buttons come back even if no
    // answer follows.
    schedule(&GVLevelSelectionScene::watchLogin, 0.25);
    GVFacebookManager::sharedManager()->loginToFaceBook(this);
}

// A login that is answered, well or badly, ends in a new map. This is for one that is not.
void GVLevelSelectionScene::watchLogin(float seconds) {
    loginSeconds += seconds;
    // The flag is read four times a second. Running out of patience only unlocks the map; it does
    // not call the login off.
    if (!saved().get(keys::loginInProgress) || loginSeconds >= loginPatienceSeconds) giveMapBack();
}

// Undoes the locks set in onClickBillboardLogin and stops the watch, so that it does not fire
// again for the same attempt.
void GVLevelSelectionScene::giveMapBack() {
    unschedule(&GVLevelSelectionScene::watchLogin);
    ActivtyIndicator::PopIfActiveFromScene(this);
    setLevelAndLoginButtonsEnabled(true);
    backButton->setEnabled(true);
}

// The reply is read by the ids that the request named, whatever the saved list has become meanwhile.
void GVLevelSelectionScene::getEnvironmentHighScoreAndFbFriendList() {
    const std::string ids = leaderboardIds();
    ServerRequest::forPlayer("leaderboard.getEnvironment")
        .with("fbFriendList", ids)
        .onReply(this, [this, named = namedIds(ids)](
                           const ServerReply& reply) { onHttpRequestCompleted(reply, named); })
        .send(leaderboardTag());
}

void GVLevelSelectionScene::onHttpRequestCompleted(const ServerReply& reply,
                                                   const std::set<std::string>& named) {
    auto boards = readLeaderboards(reply.message, named);
    // An unreadable reply, a map that has been left and a tag from an earlier opening all end
    // here. Nothing stored is changed, and the connecting labels stay up.
    if (!boards || !saved().get(keys::isInLevelSelectionScene, true) || reply.tag != leaderboardTag()) return;
    topEnvironments = std::move(boards->leaders);
    friendsOnMap = std::move(boards->friends);
    // The request named the player along with the friends, so the player is taken out before
    // pictures are put on the level buttons.
    std::erase_if(friendsOnMap,
                  [](const auto& person) { return person.userId == saved().get(keys::userId); });
    addScoreBoard();
    addFriendlistInMapButton();
}

void GVLevelSelectionScene::addScoreBoard() {
    for (GVLevelSelectionButton* billboard : billboards) {
        billboard->removeConnectingLabel();
        const int environment = billboard->environmentIndex;
        // Finds the first entry for this environment. Further leaders of the same environment come
        // up when the billboard is pressed.
        const auto leader =
            std::ranges::find(topEnvironments, environment, &topEnvironmentStructure::environment);
        // The test for the end has to come first, as there is no entry to read a score from
        // otherwise. A leader with a score of 0 counts as none.
        if (leader == topEnvironments.end() || leader->totalScore == 0) {
            addNotice(billboard, "Increase Your Score to add Yourself in LeaderBoard", 0.6, 0.65, -8);
        } else {
            billboard->addLeaderBoardDetails(leader->name, environment + 1, leader->totalScore,
                                             std::to_string(leader->facebookId));
        }
    }
}

void GVLevelSelectionScene::changeDisplayOfLeaderBoard(GVLevelSelectionButton* billboard) {
    // Gathered afresh on each press, in the order of topEnvironments, so entry 0 is the leader
    // that addScoreBoard put up.
    std::vector<billBoardStructure> billboardCycle;
    std::ranges::copy_if(topEnvironments, std::back_inserter(billboardCycle), [&](const auto& leader) {
        return leader.environment == billboard->environmentIndex && leader.totalScore > 0;
    });
    // Without a name label there are no details to update, and with a single leader there is
    // nobody to change to.
    if (!billboard->leaderNameLabel || billboardCycle.size() < 2) return;

    // After the last leader the first is shown, and the round then starts with that one again.
    int& next = billboard->leaderIndex;
    // With three leaders and next at 1, successive presses show entries 1, 2, 0, 0, 1, 2.
    const bool roundOver = next >= std::ssize(billboardCycle);
    const billBoardStructure& leader = billboardCycle[roundOver ? 0 : next];
    next = roundOver ? 0 : next + 1;
    billboard->updateLeaderBoardDetails(leader.name, leader.totalScore, std::to_string(leader.facebookId));
}

void GVLevelSelectionScene::addFriendlistInMapButton() {
    for (const fbFriendListStructure& person : friendsOnMap) {
        // A friend beyond the last level has no button to stand on and is left out.
        if (person.levelId > levelCount) continue;
        // The friend's level counts from 1 and the buttons from 0: level 7 goes to button 6, and
        // level 0 or less to button 0.
        GVUIButton* button = levelButtons[std::max(person.levelId, 1) - 1];
        // The flag is set as it is read, so a button takes the picture of the first friend in the
        // list only, and a repeated reply adds no second one.
        if (!std::exchange(button->friendPictureAdded, true)) button->addprofilePic(person.avatar);
    }
}

}  // namespace gorvel
