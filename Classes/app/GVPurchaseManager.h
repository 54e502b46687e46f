// Buys coconut packs through the purchase plug-in, and keeps their local prices for the store.
#pragma once

#include "Classes/app/GameTables.h"
#include "services/Services.h"

namespace gorvel {

class GVMenuScene;

class GVPurchaseManager : public PurchaseListener {
public:
    static GVPurchaseManager* sharedManager() { return &shared<GVPurchaseManager>(); }

    void setIapLisitener() { services().purchases->setListener(this); }
    void removeIapLisiner() { services().purchases->setListener(nullptr); }

    // The layer is blocked until the purchase has ended, one way or another.
    void purchase(std::string_view productName, Node* layer);

    void onSuccess(const Product& product) override;
    void onFailure(const Product& product, const std::string& message) override;
    void onCanceled(const Product& product) override;
    void onProductRequestSuccess(const std::vector<Product>& products) override;
    void onProductRequestFailure(const std::string& message) override;

    Weak<Node> indicatorLayer;
    // In the plug-in's order.
    std::vector<std::string> productPrices;
    bool pricesLoaded = false;
    Weak<GVMenuScene> menuScene;

private:
    void refreshStoreCounters();
};

}  // namespace gorvel
