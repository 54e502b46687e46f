// Analytics that go to the log and nowhere else.
#pragma once

#include "engine/core/Log.h"
#include "services/Analytics.h"

namespace gorvel {

// Writes session starts and events to the log, an event as one line of four fields: category a,
// action b, label c and value 3 give "analytics event: a|b|c|3".
class SandboxAnalytics : public AnalyticsPlugin {
public:
    static constexpr std::string_view eventPrefix = "analytics event: ";

    void init() override {}
    void startSession() override { engine::logInfo("analytics started"); }
    void logEvent(const std::string& category, const std::string& action, const std::string& label,
                  int value) override {
        engine::logInfo("{}{}|{}|{}|{}", eventPrefix, category, action, label, value);
    }
};

}  // namespace gorvel
