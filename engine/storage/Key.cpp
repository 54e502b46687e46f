/*
 * Turns a key pattern into a full name: "leve%dHighestScore" with index 7 gives
 * "leve7HighestScore".
 */
#include "engine/storage/Key.h"

#include <fmt/format.h>

#include <cassert>

namespace engine {

KeyName KeyName::withIndex(int index) const {
    constexpr std::string_view placeholder = "%d";
    const std::size_t position = view().find(placeholder);
    assert(position != std::string_view::npos);

    const fmt::format_int digits(index);
    KeyName name;
    // append() aborts past 64 characters, in builds without assertions too.
    name.append(view().substr(0, position));
    name.append({digits.data(), digits.size()});
    name.append(view().substr(position + placeholder.size()));
    return name;
}

}  // namespace engine
