// What differs from one build to the next. Each value comes from a CMake cache variable; they are
// described in this folder's CMakeLists.txt.
#pragma once

#include <string>

namespace gorvel {

struct Settings {
    // Where the build leaves these two empty, the sandbox puts its own server's addresses before
    // the launch. Read them when they are needed: a test may change them at any time.
    std::string gameServerBaseUrl;     // ends in "/gorvel-v1/rest.php?"
    std::string facebookGraphBaseUrl;  // ends in "/"
    std::string applicationKey;
    std::string javaPackage;

    // A link that is not set is empty, and must open nothing.
    std::string productSiteUrl;
    std::string storePageUrl;
    std::string fanPageUrl;
    std::string feedbackMailUrl;
    std::string appInviteLink;
    std::string appIconImageUrl;
};

Settings buildSettings();

}  // namespace gorvel
