#pragma once

#include <string>
#include <string_view>

namespace engine {

// Bytes that are not UTF-8 become replacement characters.
std::u32string decodeUtf8(std::string_view text);

// The longest start of the text that has at most this many bytes and ends between two characters.
std::string cutUtf8(std::string_view text, std::size_t maxBytes);

}  // namespace engine
