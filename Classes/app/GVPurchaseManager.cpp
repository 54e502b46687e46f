/*
 * Runs a purchase from the tap to its outcome. purchase puts up the waiting indicator and
 * remembers where it sits; success, failure and cancelling each take it down from there, and only
 * success pays into the wallet. The product list arrives separately and fills the prices.
 */
#include "Classes/app/GVPurchaseManager.h"

#include "Classes/app/ActivtyIndicator.h"
#include "Classes/app/GVGoogleAnalytics.h"
#include "Classes/app/Wallet.h"
#include "Classes/menu/GVMenuScene.h"
#include "Classes/store/GVStoreLayer.h"

namespace gorvel {

void GVPurchaseManager::purchase(std::string_view productName, Node* layer) {
    // The indicator's parent is stored before the purchase starts, so that even an immediate
    // answer finds the layer to unblock.
    indicatorLayer = ActivtyIndicator::activityIndicatorOnScene("Please Wait", layer)->parent();
    services().purchases->purchase(std::string(productName));
}

void GVPurchaseManager::onSuccess(const Product& product) {
    // Packs are matched by name, not by id: "Sacks_of_gold" adds 45 gold coconuts. An unlisted
    // name pays nothing, yet the indicator still goes.
    const auto pack = std::ranges::find(coconutPacks, product.name, &CoconutPack::productName);
    if (pack != coconutPacks.end()) {
        wallet::add(pack->currency, pack->amount);
        logEvent("Store", "Coconut set purchase Success", pack->analyticsLabel);
    }
    refreshStoreCounters();
    ActivtyIndicator::PopIfActiveFromScene(indicatorLayer);
}

void GVPurchaseManager::refreshStoreCounters() {
    // The player may have left the menu or the store by now; the wallet has been paid already, so
    // only the display is skipped.
    if (menuScene && menuScene->isOnStage() && menuScene->storeLayer) menuScene->storeLayer->showBalances();
}

void GVPurchaseManager::onFailure(const Product&, const std::string& message) {
    logInfo("Purchase Failed: {}", message);
    ActivtyIndicator::PopIfActiveFromScene(indicatorLayer);
}

void GVPurchaseManager::onCanceled(const Product& product) {
    logInfo("Purchase Canceled: {}", product.id);
    ActivtyIndicator::PopIfActiveFromScene(indicatorLayer);
}

void GVPurchaseManager::onProductRequestSuccess(const std::vector<Product>& products) {
    pricesLoaded = true;
    // A repeated answer replaces the prices instead of adding to them, since packs find theirs by
    // position.
    productPrices.clear();
    for (const Product& product : products) {
        logInfo("Product {} ({}), {}: {} {} ({})", product.name, product.id, product.title,
                product.description, product.price, product.priceValue);
        productPrices.push_back(product.price);
    }
}

void GVPurchaseManager::onProductRequestFailure(const std::string& message) {
    // Prices from an earlier answer stay in use.
    logInfo("No product list: {}", message);
}

}  // namespace gorvel
