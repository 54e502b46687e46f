/*
 * Defines the calls for reporting usage events, each of them described by three texts and one
 * whole number.
 */
#pragma once

#include <string>

namespace gorvel {

class AnalyticsPlugin {
public:
    virtual ~AnalyticsPlugin() = default;

    virtual void init() = 0;
    virtual void startSession() = 0;
    virtual void logEvent(const std::string& category, const std::string& action, const std::string& label,
                          int value) = 0;
};

}  // namespace gorvel
