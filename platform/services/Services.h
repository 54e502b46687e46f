// All that the game asks of the device it runs on: services().ads->cache("rewarded").
//
// The host fills this in after it has made the engine and before the launch. Plug-ins are called on
// the main thread, and their events arrive there later, never inside the call that caused them.
#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "services/Ads.h"
#include "services/Analytics.h"
#include "services/GameServices.h"
#include "services/JavaSide.h"
#include "services/Purchases.h"
#include "services/Settings.h"
#include "services/Social.h"

namespace gorvel {

struct Services {
    Settings settings = buildSettings();

    std::shared_ptr<SocialPlugin> social;
    std::shared_ptr<PurchasePlugin> purchases;
    std::shared_ptr<AdPlugin> ads;
    std::shared_ptr<AnalyticsPlugin> analytics;
    std::shared_ptr<GameServicesPlugin> gameServices;
    std::shared_ptr<JavaSide> java;

    // Set by the game at launch. Until then, calls from Java are dropped.
    JavaReceiver* javaReceiver = nullptr;
};

inline Services& services() {
    return engine::shared<Services>();
}

}  // namespace gorvel
