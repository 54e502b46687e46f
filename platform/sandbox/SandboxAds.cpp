#include "sandbox/SandboxAds.h"

#include "sandbox/Sheet.h"

namespace gorvel {

using namespace engine;

void SandboxAds::cache(const std::string& name) {
    if (isAvailable(name)) return;
    if (inStock_ && network_->isOnline()) {
        cached_.insert(name);
        return report([name](AdListener& to) { to.adViewDidReceiveAd(name); });
    }
    // One failure at a time, or every screen that asks would start a round of retries of its own.
    if (!failing_.insert(name).second) return;
    runOnMainThread(
        [this, name] {
            failing_.erase(name);
            report([name](AdListener& to) { to.adViewDidFailToReceiveAdWithError(name, "No ad to show"); });
        },
        failureSeconds);
}

void SandboxAds::show(const std::string& name) {
    if (!isAvailable(name)) return;
    cached_.erase(name);
    report([name](AdListener& to) { to.adViewWillPresentScreen(name); });
    Sheet::show({.picture = "Sandbox/Video.png",
                 .title = "Video time",
                 .text = "A short video would play here. Pretend to watch it and win the reward!",
                 .accept = {"Watch", [this, name] { end(name, true); }},
                 .cancel = {"Skip", [this, name] { end(name, false); }}});
}

void SandboxAds::end(const std::string& name, bool watched) {
    if (watched) report([name](AdListener& to) { to.reward(name, "coconuts", 1); });
    report([name](AdListener& to) { to.adViewWillDismissScreen(name); });
    report([name](AdListener& to) { to.adViewDidDismissScreen(name); });
}

void SandboxAds::report(std::function<void(AdListener&)> event) {
    runOnMainThread([this, event = std::move(event)] {
        // A copy, since an event may lead to a new listener.
        if (const auto listener = listener_) event(*listener);
    });
}

}  // namespace gorvel
