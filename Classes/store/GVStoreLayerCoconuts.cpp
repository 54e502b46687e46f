// The tab that sells packs of coconuts for money. It only starts a purchase; the purchase manager
// credits the pack.
#include "Classes/app/GVFacebookManager.h"
#include "Classes/app/GVGoogleAnalytics.h"
#include "Classes/app/GVPurchaseManager.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/GameTables.h"
#include "Classes/app/HBGameUtility.h"
#include "Classes/app/Widgets.h"
#include "Classes/store/GVStoreLayer.h"
#include "Classes/store/StorePieces.h"

namespace gorvel {

namespace {

constexpr TextStyle packAmount{
    .font = fonts::arial, .size = 30, .color = {12, 239, 221}, .outline = {{17, 34, 210}, 3}};

// The store's own price is used only when the device is online, the prices have loaded and the
// index lies within the list. With 6 prices, index 6 falls back to the pack's built-in text. The
// result is a view, to be used before the price list changes.
std::string_view priceOf(const CoconutPack& pack) {
    const GVPurchaseManager& purchases = *GVPurchaseManager::sharedManager();
    const bool known = HBGameUtility::checkIsNetworkAvailable() && purchases.pricesLoaded &&
                       pack.priceIndex < purchases.productPrices.size();
    return known ? purchases.productPrices[pack.priceIndex] : pack.fallbackPrice;
}

}  // namespace

// The base comes before the counters, which take their place from its left edge. Its centre lies
// at 1/1.8 of the screen's width, a little right of the middle, which leaves them room.
void GVStoreLayer::loadCoconutLayer() {
    beginTab(StoreTab::coconuts);
    auto* base = contentPanel->add(Sprite::create("MenuScene/Store/CoconutsTab/green base.PNG"),
                                   {screen().x + screen().width / 1.8, contentPanel->height() * 0.45}, 1202);
    addCoconutCountersBeside(*base);

    const Size size = base->size().scaled(1.1, 0.9);
    auto* grid = createScrollList(ScrollView::Direction::vertical, size);
    // The content is half as high again as the window: over a base 400 high the window is 360, the
    // content 540, and 180 can be scrolled. The factor is fixed, so it must be raised by hand when
    // more packs need more rows.
    grid->setContentSize(size.scaled(1, 1.5));
    contentPanel->add(grid, base->position() - Point(base->width() / 1.95, base->height() / 2.28), 1203);
    addPackCards(*grid->content());
}

// Two to a row.
void GVStoreLayer::addPackCards(Node& grid) {
    // Row r shows packs 2r and 2r + 1. The number of packs must be even, or the last would get no
    // card.
    for (std::size_t row = 0; row < coconutPacks.size() / 2; ++row) {
        auto* left = Sprite::create("MenuScene/Store/CoconutsTab/Icon top base_01.PNG");
        auto* right = Sprite::create("MenuScene/Store/CoconutsTab/Icon top base_02.PNG");
        // Rows are 1.125 card heights apart, with centres 0.5, 1.625 and 2.75 heights below the
        // top, so an eighth of a height stays free between them.
        const double drop = left->height() * (0.5 + static_cast<double>(row) * (1 / 1.6 + 0.5));
        grid.add(left, grid.at(0.24, 1) - Point(0, drop));
        grid.add(right, left->position() + Point(left->width() / 1.7 + right->width() / 2, 0));
        addPackOffer(*left, 2 * row);
        addPackOffer(*right, 2 * row + 1);
    }
}

void GVStoreLayer::addPackOffer(Sprite& card, std::size_t packIndex) {
    // The index is captured by value, since the tap comes long after this method has returned.
    const auto buy = [this, packIndex] { onPackPurchase(coconutPacks[packIndex]); };
    auto* button = packIndex == 0 ? clickButton(store::buyPicture, store::buyPressedPicture, buy)
                                  : clickButton("MenuScene/Store/CoconutsTab/Price btn.PNG",
                                                "MenuScene/Store/CoconutsTab/Price btnOC.PNG", buy);
    card.add(button, card.at(0.5, 1 / 8.0));
    addCoconutTabChilds(card, *button, packIndex);
}

void GVStoreLayer::addCoconutTabChilds(Sprite& card, Button& button, std::size_t packIndex) {
    const CoconutPack& pack = coconutPacks[packIndex];
    auto* icon = card.add(Sprite::create("MenuScene/Store/CoconutsTab/Gold Coconut Icon.PNG"),
                          card.at(1 / 1.5, 1 / 1.7));
    // Packs count from 0 but their pictures from 1, in two digits: pack 0 shows Icon_01.
    icon->setPicture(fmt::format("MenuScene/Store/CoconutsTab/Icon_{:02}.PNG", packIndex + 1));
    card.add(Label::create(std::to_string(pack.amount), packAmount), card.at(1 / 3.8, 1 / 1.6), 10);

    // A price in another currency may be of any length.
    const TextBox box{.size = button.size().scaled(0.85, 0.7), .shrinkToFit = true};
    // The price is read once, while the tab is being built. Prices that load later appear when the
    // tab is next opened.
    button.add(Label::create(priceOf(pack), styles::counter.withSize(25), box), button.centre(), 10);
}

// Without a connection it ends before the event is logged, so the analytics count only attempts
// made online. The event is sent before the outcome of the purchase is known.
void GVStoreLayer::onPackPurchase(const CoconutPack& pack) {
    if (!ensureOnline(overlayLayer)) return;

    logEvent("Store", "Coconut set purchase attempt", pack.analyticsLabel);
    playClick();
    GVPurchaseManager::sharedManager()->purchase(pack.productName, overlayLayer);
}

}  // namespace gorvel
