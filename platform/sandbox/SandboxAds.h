// Rewarded videos with nothing to watch: a sheet offers their two endings.
#pragma once

#include <functional>
#include <set>

#include "sandbox/Network.h"
#include "services/Ads.h"

namespace gorvel {

class SandboxAds : public AdPlugin {
public:
    // A failed load is reported only after this long, since the game asks again at once.
    static constexpr double failureSeconds = 5;

    explicit SandboxAds(std::shared_ptr<const Network> network) : network_(std::move(network)) {}

    // While there is no stock, no ad is available and every load fails.
    void setInStock(bool inStock) { inStock_ = inStock; }

    void init() override {}
    void setListener(std::shared_ptr<AdListener> listener) override { listener_ = std::move(listener); }
    void cache(const std::string& name) override;
    bool isAvailable(const std::string& name) const override { return inStock_ && cached_.contains(name); }
    void show(const std::string& name) override;

private:
    void end(const std::string& name, bool watched);
    void report(std::function<void(AdListener&)> event);

    std::shared_ptr<const Network> network_;
    std::shared_ptr<AdListener> listener_;
    std::set<std::string> cached_;
    std::set<std::string> failing_;
    bool inStock_ = true;
};

}  // namespace gorvel
