/*
 * Shows the sandbox's dialogs over the game, one at a time. show() puts a sheet into the
 * director's overlay, hidden if another is there already; init() darkens the screen, takes over
 * touches and builds the panel from the content. Buttons and key releases all end in close(),
 * which removes the sheet, uncovers the next one and then runs the chosen action.
 */
#include "sandbox/Sheet.h"

namespace gorvel {

using namespace engine;

namespace {

constexpr Color ink{74, 37, 17};
constexpr TextStyle bodyText{.font = "fonts/RifficFree-Bold.ttf", .size = 28, .color = ink};
constexpr TextStyle titleText = bodyText.withSize(44);
constexpr TextStyle noticeText = bodyText.withSize(24).withColor(colors::white);
constexpr TextStyle buttonText{.font = bodyText.font, .size = 32, .outline = {ink, 3}};
constexpr TextStyle quietText = bodyText.withSize(22).withColor({140, 78, 36});

// The panel's bands, from the top.
constexpr float panelWidth = 600;
// Heights are shared by buildPanel(), which adds them up, and by addBody() and addChoices(), which
// place things by them. Change a band here and all three follow.
constexpr float headHeight = 170;
constexpr float textHeight = 140;
constexpr float rowHeight = 48;
constexpr float choicesHeight = 130;
constexpr float failHeight = 62;
constexpr float noticeHeight = 70;

constexpr float innerWidth = 500;

Label* fitted(std::string_view text, const TextStyle& style, Size box, HAlign align = HAlign::centre) {
    return Label::create(text, style, {.size = box, .horizontal = align, .shrinkToFit = true});
}

Node* makeRow(const Sheet::Row& row) {
    Node* strip = Sprite::create(row.highlighted ? "Sandbox/RowLit.png" : "Sandbox/Row.png");
    Node* picture = strip->add(Sprite::create(row.picture), strip->at(0.06, 0.5));
    // Brings a picture of whatever size to a height of 38: one of 76 is scaled by a half.
    picture->setScale(38 / picture->height());
    const TextStyle style = bodyText.withSize(24);
    strip->add(fitted(row.text, style, {320, 40}, HAlign::left), strip->at(0.44, 0.5));
    strip->add(fitted(row.value, style, {104, 40}, HAlign::right), strip->at(0.865, 0.5));
    return strip;
}

}  // namespace

void Sheet::show(Content content) {
    Node& overlay = director().overlay();
    // Touches already under way began before a sheet could swallow them, so the first sheet
    // cancels them.
    if (overlay.children().empty()) input().touchCancel();
    Sheet* sheet = engine::create<Sheet>(std::move(content));
    // Must come before addChild(), or the sheet would count itself and stay hidden.
    sheet->setVisible(overlay.children().empty());
    overlay.addChild(sheet);
}

bool Sheet::init(Content content) {
    content_ = std::move(content);
    ColorLayer::init({16, 24, 32, 170});
    // Accepts and swallows touches, so that they do not reach the game beneath.
    listenToTouches({.began = [](const Touch&) { return true; }, .swallows = true});
    // Releasing any key counts as cancelling.
    listenToKeyReleases([this](KeyCode) { close(content_.cancel.action); });
    // A little low, since the picture stands out over the top edge.
    add(buildPanel(), screen().centre() - Point(0, 30));
    return true;
}

Node* Sheet::buildPanel() {
    const float bodyHeight =
        content_.rows.empty() ? textHeight : rowHeight * static_cast<float>(content_.rows.size());
    // Plain text without a fail button gives 170 + 140 + 130 + 70 = 510; the fail button adds 62.
    // Four rows in place of the text take 192 and give 562.
    const float height =
        headHeight + bodyHeight + choicesHeight + (content_.fail ? failHeight : 0) + noticeHeight;
    Node* panel = Node::create();
    panel->setSize({panelWidth, height});
    panel->setAnchor({0.5, 0.5});

    Node* paper = panel->add(Sprite::create("Sandbox/SheetMiddle.png"), panel->centre());
    // Only the height is stretched. On a panel of 510 the middle becomes 370 high and stops 70
    // short of either end, where the top and bottom pieces go.
    paper->setScale(1, (height - 2 * noticeHeight) / paper->height());
    panel->add(Sprite::create("Sandbox/SheetTop.png"), panel->at(0.5, 1))->setAnchor({0.5, 1});
    panel->add(Sprite::create("Sandbox/SheetBottom.png"), panel->at(0.5, 0))->setAnchor({0.5, 0});

    panel->add(Sprite::create(content_.picture), panel->at(0.5, 1) - Point(0, 10));
    panel->add(fitted(content_.title, titleText, {innerWidth, 60}), panel->at(0.5, 1) - Point(0, 128));
    addBody(*panel, height - headHeight);
    addChoices(*panel);
    panel->add(fitted("Simulated: no real account, no charge", noticeText, {innerWidth, 40}),
               {panelWidth / 2, 43});
    return panel;
}

// Rows take the place of the text, which is then not shown. Heights count up from the panel's
// bottom, so top falls by 48 with each row: from 296, two rows are centred at 272 and 224 and end
// at 200, where the choices begin.
void Sheet::addBody(Node& panel, float top) {
    if (content_.rows.empty()) {
        panel.add(fitted(content_.text, bodyText, {innerWidth, textHeight}),
                  {panelWidth / 2, top - textHeight / 2});
    }
    for (const Row& row : content_.rows) {
        panel.add(makeRow(row), {panelWidth / 2, top - rowHeight / 2});
        top -= rowHeight;
    }
}

void Sheet::addChoices(Node& panel) {
    const Point centre{panelWidth / 2, noticeHeight + (content_.fail ? failHeight : 0) + choicesHeight / 2};
    // Without an accept text, cancel stands alone in the middle at 300; otherwise the two are
    // centred at 170 and 430.
    const Point aside{content_.accept.text.empty() ? 0 : 130, 0};
    panel.add(makeButton("Sandbox/Cancel", content_.cancel, buttonText), centre - aside);
    panel.add(makeButton("Sandbox/Accept", content_.accept, buttonText), centre + aside);
    if (!content_.fail) return;
    panel.add(makeButton("Sandbox/Quiet", {"Pretend it fails", content_.fail}, quietText),
              {panelWidth / 2, noticeHeight + 46});
}

Button* Sheet::makeButton(std::string_view picture, const Choice& choice, const TextStyle& style) {
    // A choice without text has no button, and the callers pass the null on to add().
    if (choice.text.empty()) return nullptr;
    Button* button = Button::create(fmt::format("{}.png", picture), fmt::format("{}Pressed.png", picture));
    const Point rest = button->at(0.5, 0.57);
    Label* label = button->add(fitted(choice.text, style, button->size().scaled(0.84, 0.75)), rest);
    button->onTouch([this, button, label, rest, action = choice.action](Button::Event event) {
        // Reckoned from the resting place each time, so repeated presses do not add up.
        label->setPosition(rest - Point(0, button->isPressed() ? 4 : 0));
        if (event == Button::Event::ended) close(action);
    });
    return button;
}

void Sheet::close(const std::function<void()>& action) {
    // A sheet without a parent is closed already, so a second tap or key release does not run an
    // action again.
    if (!parent()) return;
    removeFromParent();
    if (const auto& waiting = director().overlay().children(); !waiting.empty()) {
        waiting.front()->setVisible(true);
    }
    // Runs last, so a sheet that it opens shows at once if none is waiting and otherwise lines up
    // behind. A choice without an action just closes.
    if (action) action();
}

}  // namespace gorvel
