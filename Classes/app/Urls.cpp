/*
 * Builds addresses out of untrusted text and opens the build's links. The encoders share one loop
 * and differ only in the test that says which characters stay as they are; every other byte
 * becomes a percent sign and two hex digits. The link functions treat an empty setting as nothing
 * to open.
 */
#include "Classes/app/Urls.h"

#include <fmt/core.h>

#include "Classes/Prelude.h"
#include "Classes/app/GVGoogleAnalytics.h"
#include "Classes/app/Keys.h"
#include "services/Services.h"

namespace gorvel {

namespace {

std::string byteToHex(unsigned char byte) {
    return fmt::format("{:02x}", byte);
}

template <class Predicate>
std::string percentEncode(std::string_view text, Predicate staysAsItIs) {
    std::string encoded;
    // Works byte by byte, so a UTF-8 é becomes %c3%a9. The unsigned parameter keeps a negative
    // char to two digits.
    for (const char c : text) encoded += staysAsItIs(c) ? std::string(1, c) : "%" + byteToHex(c);
    return encoded;
}

bool isOneOf(char c, std::string_view characters) {
    return characters.find(c) != std::string_view::npos;
}

bool isLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string urlencode(std::string_view text) {
    return percentEncode(text, [](char c) { return isLetterOrDigit(c) || isOneOf(c, "~!*()'"); });
}

std::string escapeQueryValue(std::string_view text) {
    // Bytes above 127 fail one of the two comparisons whether char is signed or not. Encoding %
    // itself keeps "50%" readable as "50%25".
    return percentEncode(text, [](char c) { return c > ' ' && c <= '~' && !isOneOf(c, "&#%+"); });
}

std::string profilePictureUrl(std::string_view socialId) {
    // A slash or question mark is encoded too, so the id stays a single path segment.
    const std::string segment =
        percentEncode(socialId, [](char c) { return isLetterOrDigit(c) || isOneOf(c, "-_"); });
    return services().settings.facebookGraphBaseUrl + segment + "/picture?type=large&return_ssl_resources=1";
}

void openLink(std::string_view link) {
    if (!link.empty()) engine::device().openUrl(std::string(link));
}

void openRatingPage() {
    const std::string& page = services().settings.storePageUrl;
    // A build without the page sends the player nowhere, so the map's offer is still to come.
    if (!page.empty()) saved().set(keys::gameRated, true);
    logEvent("Settings", "Rate Us");
    openLink(page);
}

}  // namespace gorvel
