// Reports what the player does. Categories, actions and labels are compared byte for byte at the other
// end, so their capitals, misspellings and trailing blanks matter.
#pragma once

#include "services/Services.h"

namespace gorvel {

class GVGoogleAnalytics {
public:
    static GVGoogleAnalytics* sharedManager() { return &engine::shared<GVGoogleAnalytics>(); }

    void startSession() { services().analytics->startSession(); }
};

inline void logEvent(std::string_view category, std::string_view action, std::string_view label = {}) {
    services().analytics->logEvent(std::string(category), std::string(action), std::string(label), 0);
}

}  // namespace gorvel
