// Puts values from outside into addresses, so that they stay values.
#pragma once

#include <string>
#include <string_view>

namespace gorvel {

// Encodes all but letters, digits and ~ ! * ( ) '.
std::string urlencode(std::string_view text);
// Encodes only the bytes that would end or break a value in a query.
std::string escapeQueryValue(std::string_view text);

std::string profilePictureUrl(std::string_view socialId);

// Opens one of the build's links in the device's browser. A link that is not set opens nothing.
void openLink(std::string_view link);

// The game's page in the app store. A player who has been sent there is not asked to rate it again.
void openRatingPage();

}  // namespace gorvel
