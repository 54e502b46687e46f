// The level pop-up: which level it is, what goes into which bin there, and Play.
#include "Classes/app/ActivtyIndicator.h"
#include "Classes/app/Confirmation.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/GameTables.h"
#include "Classes/app/Styles.h"
#include "Classes/app/Widgets.h"
#include "Classes/map/GVLevelSelectionScene.h"
#include "Classes/map/MapRules.h"

namespace gorvel {

namespace {

// Hospital and office have a plastic bin of their own colour; other environments share the default
// picture.
std::string_view plasticBinPicture(Environment environment) {
    switch (environment) {
        case Environment::hospital: return "GameScene/levelDescription/Purple Bin.png";
        case Environment::office: return "GameScene/levelDescription/Yellow Bin.png";
        default: return "GameScene/levelDescription/plastic_bin.png";
    }
}

void addLevelBox(Sprite* base, int level) {
    constexpr TextStyle style{.font = fonts::riffic, .size = 20, .outline = {{218, 58, 62}, 2}, .bold = true};
    // The number shown is counted within the environment, not over the whole game.
    const std::string text = fmt::format("Level - {}\n{} ", levelNumberInEnvironment(level),
                                         environmentNames[environmentOfLevel(level)]);
    auto* box =
        base->add(Sprite::create("GameScene/levelDescription/level_box.png"), base->at(0.5, 0.69), 10);
    box->add(Label::create(text, style, {box->size().scaled(0.8, 0.85)}), box->centre());
}

// Fills rows of five, the first above the second. The list must hold at least itemsPerList
// entries, as its size is not checked here.
void fillItemBox(Sprite* box, const std::vector<ItemEntry>& items) {
    constexpr int columns = 5;
    for (int index = 0; index < LevelFile::itemsPerList; ++index) {
        auto* item = Sprite::create(items[index].image);
        // An item whose picture cannot be made leaves its place empty. The others do not move up,
        // because places follow from the index.
        if (!item) continue;
        const int column = index % columns;
        // Anchored at the bottom, so that items of different heights stand on one line.
        item->setAnchor({0.5, 0});
        // Shrinks from 0.575 in the first column to 0.475 in the fifth.
        item->setScale(static_cast<float>(0.575 - 0.025 * column));
        // Item 7, for example, is in column 2 of the lower row, at 0.51 across and 0.15 up.
        box->add(item, box->at(0.17 + 0.17 * column, index < columns ? 0.5 : 0.15));
    }
}

// Each bin with a box of its items under it, from the top down.
void addItemList(Sprite* base, int environment, const ItemSet& items) {
    auto* view = createScrollList(ScrollView::Direction::vertical, base->size().scaled(0.81, 0.47));
    base->add(view, base->at(0.1, 0.14), 4);
    // The content is 2.97 times as high as the view, to hold the three sections one below the
    // other.
    view->setContentSize(view->size().scaled(1, 0.9 * 3.3));

    struct Section {
        std::string_view bin;
        // The next section starts this many heights of a box below the middle of this one's.
        double spacing;
    };
    // The order must match that of the item lists, since one index picks both the bin and its
    // items.
    const std::array<Section, 3> sections{{
        {plasticBinPicture(static_cast<Environment>(environment)), 1 / 1.7},
        {"GameScene/levelDescription/paper_bin.png", 1 / 1.8},
        {"GameScene/levelDescription/food_bin.png", 0},
    }};

    Node* list = view->content();
    // Heights grow upwards, so the layout starts at the upper edge of the list and each section
    // hands a lower top to the next.
    double top = list->height();
    for (std::size_t index = 0; index < sections.size(); ++index) {
        auto* bin = Sprite::create(sections[index].bin);
        auto* box = Sprite::create("GameScene/levelDescription/item_box.png");
        list->add(bin, {0.55 * list->width(), top - bin->height() / 2});
        // A divisor of 2 would set the box right under the bin. 2.8 lets the two overlap by about
        // a seventh of the bin's height.
        list->add(box, {0.5 * list->width(), bin->y() - bin->height() / 2.8 - box->height() / 2});
        fillItemBox(box, items[index]);
        // Half a box height would be its lower edge. 1 / 1.7 is about 0.59, which leaves a gap of
        // some 0.09 of a box; the last section's value has no follower.
        top = box->y() - box->height() * sections[index].spacing;
    }
}

}  // namespace

// The map is locked first, then the busy indicator is laid over it, and the board is raised above
// both.
void GVLevelSelectionScene::loadGamePlayWithOutFriendList() {
    levelPopUpShown = true;
    setMapEnabled(false);
    ActivtyIndicator::activityIndicatorOnScene("", this);

    Sprite* base = addBoard(this, screen().at(0.5, 1 / 1.73));
    setLevelPopUpRaised(base, true);
    base->add(Sprite::create("GameScene/levelDescription/border.png"), base->at(0.51, 0.24), 7);
    addBoardHeader(
        base, "GameScene/Descriptions Screen/Description.PNG", [this, base] { refreshScene(base); }, 8);

    // Made without a position, since its place depends on its own height, known only once it
    // exists.
    auto* play = addButton(
        base, "GameScene/Descriptions Screen/Play btn.PNG", "GameScene/Descriptions Screen/Play btnOC.PNG",
        {}, [this, base] { startLevel(base); }, 8);
    play->setPosition({base->width() / 2, base->y() - base->height() + 0.37 * play->height()});
    play->setScale(0.8f);

    // Item sets belong to environments, so the levels of one environment show the same items.
    const int environment = environmentOfLevel(selectedLevel);
    addLevelBox(base, selectedLevel);
    addItemList(base, environment, levelFile.itemSets[environment]);
    addFriendsPanel();
    // Play is the likely next step, and this is its one large picture.
    textures().prefetch("GameScene/levelDescription/splash_2_bg.png");
}

void GVLevelSelectionScene::refreshScene(Sprite* base) {
    playClick();
    // Done first, so that a reply still on its way finds no level awaited and leaves the closed
    // panel alone.
    pendingFriendLevel = 0;
    // The label goes with the panel it stands on, so only the pointer is cleared.
    friendsLoadingLabel = nullptr;
    // Strip and panel hang on the scene and not on the board, so closing the board would leave
    // them on the map.
    removeChild(std::exchange(friendsScrollView, nullptr));
    removeChild(std::exchange(friendsPanel, nullptr));
    closePopup(base, this);
    levelPopUpShown = false;
    setMapEnabled(true);
}

void GVLevelSelectionScene::setMapEnabled(bool enabled) {
    setLevelAndLoginButtonsEnabled(enabled);
    // The login and the rate-us offer lock only the level and login buttons. The level pop-up
    // needs the billboards still as well.
    for (GVLevelSelectionButton* billboard : billboards) billboard->setEnabled(enabled);
}

// Lowered, the pop-up lies under the busy indicator, which then stops its touches too.
void GVLevelSelectionScene::setLevelPopUpRaised(Sprite* base, bool raised) {
    base->setZ(raised ? 1200 : 50);
    // The strip has its own place in the scene and must follow the board. It is null until
    // friends' scores have arrived.
    if (friendsScrollView) friendsScrollView->setZ(raised ? 1201 : 0);
}

}  // namespace gorvel
