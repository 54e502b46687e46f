// In-app purchases.
#pragma once

#include <string>
#include <vector>

namespace gorvel {

struct Product {
    std::string name;
    std::string id;
    std::string title;
    std::string description;
    std::string price;  // as shown to the player, with its currency
    double priceValue = 0;
};

class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;

    virtual void onInitialized(bool /*ok*/) {}
    // The purchase counts as received once this returns, so credit it before then.
    virtual void onSuccess(const Product& /*product*/) {}
    virtual void onFailure(const Product& /*product*/, const std::string& /*message*/) {}
    virtual void onCanceled(const Product& /*product*/) {}
    // The products come in the byte-wise order of their names.
    virtual void onProductRequestSuccess(const std::vector<Product>& /*products*/) {}
    virtual void onProductRequestFailure(const std::string& /*message*/) {}
};

class PurchasePlugin {
public:
    virtual ~PurchasePlugin() = default;

    // May be called again; each call asks for the product list.
    virtual void init() = 0;
    virtual void setDebug(bool debug) = 0;
    // Null unregisters. A purchase that is paid for while there is no listener goes to the next one.
    virtual void setListener(PurchaseListener* listener) = 0;

    // Ends in one of onSuccess, onFailure and onCanceled.
    virtual void purchase(const std::string& productName) = 0;
};

}  // namespace gorvel
