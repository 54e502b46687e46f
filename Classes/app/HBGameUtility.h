#pragma once

#include "Classes/app/Json.h"
#include "engine/net/HttpClient.h"

namespace gorvel {

class HBGameUtility {
public:
    HBGameUtility() = delete;

    // Asked afresh before every online feature.
    static bool checkIsNetworkAvailable();
    // The body as JSON, whatever the status. It may hold a token, so it is never logged.
    static Json getResponseBuffer(const engine::HttpResponse& response);
};

}  // namespace gorvel
