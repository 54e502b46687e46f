/*
 * Decodes UTF-8 into code points, and cuts it to a byte limit without splitting a character.
 */
#include "engine/core/Utf8.h"

#include <utf8cpp/utf8.h>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    std::string valid;
    // The unchecked decoder below does not validate its input, so invalid bytes must be replaced
    // first.
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::u32string characters;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
    return characters;
}

std::string cutUtf8(std::string_view text, std::size_t maxBytes) {
    const auto continues = [&](std::size_t at) {
        return (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80;
    };
    // With "aé" (61 c3 a9) and a limit of 2, byte a9 continues a character, so end drops to 1 and
    // "a" remains.
    std::size_t end = std::min(maxBytes, text.size());
    while (end > 0 && end < text.size() && continues(end)) --end;
    return std::string(text.substr(0, end));
}

}  // namespace engine
