// Rewarded videos, each known by a name.
#pragma once

#include <memory>
#include <string>

namespace gorvel {

class AdListener {
public:
    virtual ~AdListener() = default;

    virtual void adViewDidReceiveAd(const std::string& /*name*/) {}
    virtual void adViewDidFailToReceiveAdWithError(const std::string& /*name*/,
                                                   const std::string& /*message*/) {}
    virtual void adViewWillPresentScreen(const std::string& /*name*/) {}
    virtual void adViewDidDismissScreen(const std::string& /*name*/) {}
    virtual void adViewWillDismissScreen(const std::string& /*name*/) {}
    virtual void adViewWillLeaveApplication(const std::string& /*name*/) {}
    // Comes before the two dismiss events, and only for a video watched to its end.
    virtual void reward(const std::string& /*name*/, const std::string& /*currency*/, double /*amount*/) {}
};

class AdPlugin {
public:
    virtual ~AdPlugin() = default;

    virtual void init() = 0;
    // The plug-in keeps the listener until the next one replaces it.
    virtual void setListener(std::shared_ptr<AdListener> listener) = 0;

    virtual void cache(const std::string& name) = 0;
    virtual bool isAvailable(const std::string& name) const = 0;
    // Uses the cached ad up.
    virtual void show(const std::string& name) = 0;
};

}  // namespace gorvel
