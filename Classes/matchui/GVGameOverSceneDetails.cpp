// The details page: what went into each bin, and what the mistakes cost.
#include "Classes/matchui/Match.h"

namespace gorvel {

namespace {

// The icon hangs below the given point: its centre lies its height over 1.2 further down.
void addColumnIcon(Node& panel, std::string_view name, double across, double up) {
    auto* icon = Sprite::create(resultPicture(name));
    panel.add(icon, panel.at(across, up) - Point(0, icon->height() / 1.2), 1);
}

// The rows are line breaks within one label. They line up across the columns because each column
// has the same style, box height and vertical position.
void addColumn(Node& page, std::string_view lines, double across, float width) {
    auto* label = Label::create(lines, styles::heading, {{0, 150}, HAlign::left, VAlign::top});
    // A count that outgrows its column grows to the right.
    label->setAnchor({0, 0.5});
    // With the anchor on its left edge, the label starts half the column's width left of the given
    // place: 100 for the names and 20 for the counts.
    page.add(label, offCentre(page, across, -1 / 3.0) - Point(width / 2, 0), 1);
}

// The order of paper, plastic and bio has to match the names that addTable puts in the first
// column.
std::string counts(const Key<int>& paper, const Key<int>& plastic, const Key<int>& bio) {
    return fmt::format("{}\n{}\n{}", saved().get(paper), saved().get(plastic), saved().get(bio));
}

void addTable(Node& page, Node& panel) {
    addColumnIcon(panel, "Details/Bin icon", 0.2, 1 / 1.15);
    addColumn(page, "PAPER BIN\nPLASTIC BIN\nBIO BIN", -1 / 3.7, 200);
    addColumnIcon(panel, "Details/correct icon", 0.65, 1 / 1.15);
    addColumn(page, counts(keys::rightPaperItems, keys::rightPlasticItems, keys::rightBioItems), 0, 40);
    addColumnIcon(panel, "Details/Wrong icon", 0.85, 1 / 1.2);
    addColumn(page, counts(keys::wrongPaperItems, keys::wrongPlasticItems, keys::wrongBioItems), 1 / 5.7, 40);
}

// One wrong item in one bin is enough for the lost points to be shown. This looks at the bins of
// the match itself, while the table above reads its counts from the store.
void addVerdict(Node& panel, const GVGameLayer& play) {
    constexpr TextStyle verdict = styles::heading.withSize(35);
    constexpr TextStyle points{
        .font = fonts::riffic, .size = 35, .color = {205, 240, 255}, .outline = {{0, 108, 217}, 3}};
    constexpr double line = 1 / 4.5;

    if (std::ranges::all_of(play.bins, [](const GVBinSprite* bin) { return bin->wrongItemCount == 0; })) {
        panel.add(Label::create("PLAYED WELL", verdict), panel.at(0.5, line), 10);
        return;
    }
    panel.add(Label::create("POINTS LOST", verdict), panel.at(1 / 2.4, line), 10);
    panel.add(Label::create(std::to_string(play.lostPoints), points), panel.at(1 / 1.2, line), 10);
}

}  // namespace

// While the page is open, detailsClicked swallows further presses and makes beginLeaving refuse.
// The other flag, detailsShown, is not cleared on closing: it tells the rebuilt screen to skip the
// sounds, the score meter and the delays between stars.
void GVGameOverScene::onClickDetail() {
    if (std::exchange(detailsClicked, true)) return;
    detailsShown = true;
    logEvent("Game UI", screenName(), "Details");
    playClick();

    // The stars still to come and the score meter go with the screen that they work on.
    stopActions();
    unscheduleAll();
    // From here scoreLabel and the star holders kept by waiting callbacks point at removed nodes,
    // so the timers have to be stopped first.
    resultLayer->removeAllChildren();

    detailsBase = addBoard(resultLayer, screen().centre(), 2000);
    // The page unfolds from a hundredth of its height to full size in 0.2 seconds.
    detailsBase->setScale(1, 0.01f);
    detailsBase->run(scaleTo(0.2, 1));
    detailsBase->add(Sprite::create(resultPicture("Details/Details")), detailsBase->at(0.5, 1 / 1.2), 10);
    Node* close = addButton(
        detailsBase, resultPicture("youWin/Cross_btn"), resultPicture("youWin/Cross_btnOC"),
        offCentre(*detailsBase, 1 / 3.4, 1 / 12.0), [this] { onClickGameOverScene(); }, 3);
    close->setAnchor({0, 1});

    auto* panel = detailsBase->add(Sprite::create(resultPicture("Details/Base")), detailsBase->centre());
    addTable(*detailsBase, *panel);
    addVerdict(*panel, *match().gameLayer);
}

// The stored kind brings back the same result. Clearing detailsClicked lets the exits work again
// and the page be opened anew; detailsBase is dropped because its node goes away with the old
// result layer.
void GVGameOverScene::onClickGameOverScene() {
    playClick();
    detailsClicked = false;
    detailsBase = nullptr;
    gameOverScene(resultKind);
}

}  // namespace gorvel
