// A shop that charges nothing.
//
// A paid purchase is noted in the player's own saved state, and the note is struck off in the frame
// that delivers it. Since a frame's writes are committed together, the game receives each purchase
// exactly once, wherever the process dies.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "sandbox/Network.h"
#include "services/Purchases.h"

namespace gorvel {

class SandboxPurchases : public PurchasePlugin {
public:
    explicit SandboxPurchases(std::shared_ptr<const Network> network) : network_(std::move(network)) {}

    void init() override;
    void setDebug(bool) override {}
    void setListener(PurchaseListener* listener) override;
    void purchase(const std::string& productName) override;

private:
    void pay(const Product& product);
    void fail(const Product& product, const std::string& message);
    void endUnpaid(std::function<void(PurchaseListener&)> event);
    void deliverSoon();
    bool deliverOne();

    std::shared_ptr<const Network> network_;
    PurchaseListener* listener_ = nullptr;
    std::deque<std::function<void(PurchaseListener&)>> unpaidEnds_;
};

}  // namespace gorvel
