/*
 * Puts a two-answer question over a host and takes it down again. showConfirmation blocks the host
 * and dims it, then hangs the base, both buttons and the text on the dimming layer, so closePopup
 * clears the whole question by lifting the block and removing that one node.
 */
#include "Classes/app/Confirmation.h"

#include "Classes/app/ActivtyIndicator.h"
#include "Classes/app/Styles.h"
#include "Classes/app/Widgets.h"

namespace gorvel {

namespace {

Node* addButtonTextsAndPositions(Node* popup, const Confirmation& confirmation) {
    return popup->add(
        clickButton(confirmation.yesPicture, confirmation.yesPressedPicture, confirmation.onYes), {}, 6);
}

}  // namespace

Node* showConfirmation(Node* host, Confirmation confirmation) {
    ActivtyIndicator::activityIndicatorOnScene("", host);
    Node* popup = addDimLayer(host, 150, 1200);
    const Sprite* base = addPopUpBase(popup, 3);

    // The two answers meet in the middle of the base's lower edge.
    const Point joint = base->position() - Point(0, base->height() / 2);
    Node* yes = addButtonTextsAndPositions(popup, confirmation);
    // Each button is shifted by half its own width, so the two touch at the joint: a Yes 100 wide
    // sits 50 to the left of it.
    yes->setPosition(joint - Point(yes->width() / 2, 0));
    auto* no = addButton(
        popup, "GameScene/Popups/No btn.PNG", "GameScene/Popups/No btnOC.PNG", {},
        [popup, onNo = std::move(confirmation.onNo)] { onNo(popup); }, 6);
    no->setPosition(joint + Point(no->width() / 2, 0));

    const TextStyle style = styles::message.withSize(confirmation.textSize);
    popup->add(Label::create(confirmation.question, style, {base->size().scaled(0.8, 0.8)}), base->position(),
               6);
    return popup;
}

void closePopup(Node* popup, Node* host) {
    ActivtyIndicator::PopIfActiveFromScene(host);
    host->removeChild(popup);
}

}  // namespace gorvel
