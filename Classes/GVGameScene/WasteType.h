// The three kinds of waste. An item belongs in the bin of its own type.
#pragma once

#include <array>
#include <string_view>

namespace gorvel {

enum class WasteType { paper, plastic, bio };

inline constexpr std::array wasteTypes{WasteType::paper, WasteType::plastic, WasteType::bio};

// As the level file and the analytics spell it.
constexpr std::string_view nameOf(WasteType type) {
    constexpr std::array<std::string_view, 3> names{"paper", "plastic", "bio"};
    return names[static_cast<std::size_t>(type)];
}

}  // namespace gorvel
