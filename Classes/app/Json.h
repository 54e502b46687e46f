// A value of a JSON text that came from outside, which may be anything. Looking for what is not there
// is always safe and gives a null value, so a path needs only one check, at its end:
//
//     if (const auto level = reply.message["user_info"]["current_level"].integer()) ...
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gorvel {

class Json {
public:
    Json() = default;
    // Null unless the whole text is JSON.
    static Json parse(std::string_view text);

    bool isNull() const;
    bool isObject() const;
    bool isArray() const;

    Json operator[](std::string_view member) const;
    // None unless it is an array.
    std::vector<Json> elements() const;

    // Nothing is converted: "7", 7.5 and a number beyond an int are not integers.
    std::optional<int> integer() const;
    std::optional<std::int64_t> longInteger() const;
    std::optional<std::string> text() const;

private:
    Json(const Json& whole, const void* part) : value_(whole.value_, part) {}

    // Points at the parser's value, and keeps that value's whole document alive.
    std::shared_ptr<const void> value_;
};

}  // namespace gorvel
