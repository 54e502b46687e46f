/*
 * Gives online features their network check, which is passed on to Java, and turns a server's
 * reply into JSON.
 */
#include "Classes/app/HBGameUtility.h"

#include "Classes/Prelude.h"
#include "Classes/app/GVJniCommunicator.h"

namespace gorvel {

bool HBGameUtility::checkIsNetworkAvailable() {
    logInfo("network check called");
    return GVJniCommunicator::sharedManager()->isConnetToNetworkAnd();
}

Json HBGameUtility::getResponseBuffer(const HttpResponse& response) {
    logInfo("response code: {}", response.status);
    if (!response.succeeded()) {
        logInfo("response failed");
        logInfo("error buffer: {}", response.error);
    }
    // A failed request is logged but still parsed, so the caller has to judge the outcome itself.
    return Json::parse(response.body);
}

}  // namespace gorvel
