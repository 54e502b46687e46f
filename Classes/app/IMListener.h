// Hears the ad plug-in: keeps an ad cached, silences the music under one, and pays for a video that
// was watched. In a match the reward is a revive; elsewhere it is gold coconuts, five for the first
// video of the day and one for each further one.
#pragma once

#include "services/Ads.h"

namespace gorvel {

class IMListener : public AdListener {
public:
    void adViewDidReceiveAd(const std::string& name) override;
    void adViewDidFailToReceiveAdWithError(const std::string& name, const std::string& message) override;
    void adViewWillPresentScreen(const std::string& name) override;
    void adViewDidDismissScreen(const std::string& name) override;
    void adViewWillDismissScreen(const std::string& name) override;
    void adViewWillLeaveApplication(const std::string& name) override;
    void reward(const std::string& name, const std::string& currency, double amount) override;
};

}  // namespace gorvel
