#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Files;

// One node of a property list. No access can fail: what is absent is a null value, and what has
// another type reads as the fallback, so `list["Level"][3]["Speed"].asFloat()` needs no check on the way.
class Value {
public:
    using Array = std::vector<Value>;
    using Dictionary = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    explicit Value(bool flag) : data_(flag) {}
    explicit Value(int integer) : data_(integer) {}
    explicit Value(double real) : data_(real) {}
    explicit Value(std::string text) : data_(std::move(text)) {}
    explicit Value(const char* text) : data_(std::string(text)) {}
    explicit Value(Array elements) : data_(std::move(elements)) {}
    explicit Value(Dictionary members) : data_(std::move(members)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool isBool() const { return std::holds_alternative<bool>(data_); }
    bool isInt() const { return std::holds_alternative<int>(data_); }
    bool isNumber() const { return isInt() || std::holds_alternative<double>(data_); }
    bool isString() const { return std::holds_alternative<std::string>(data_); }
    bool isArray() const { return std::holds_alternative<Array>(data_); }
    bool isDictionary() const { return std::holds_alternative<Dictionary>(data_); }

    bool asBool(bool fallback = false) const;
    // A real is cut towards zero.
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    // Empty unless this is a string.
    const std::string& asString() const;

    const Value& operator[](std::string_view key) const;
    const Value& operator[](std::ptrdiff_t index) const;

    // Empty unless this is an array.
    std::span<const Value> elements() const;
    // The number of an array's elements or of a dictionary's members; otherwise 0.
    int size() const;

private:
    std::variant<std::monostate, bool, int, double, std::string, Array, Dictionary> data_;
};

// Reads the XML form: dict, array, string, integer, real, true and false. Anything else, or anything
// malformed, gives a null value and, when `error` is given, the reason.
Value parsePropertyList(std::string_view text, std::string* error = nullptr);

// A missing or damaged file gives a null value and a logged error that names it.
Value loadPropertyList(const Files& files, std::string_view name);

}  // namespace engine
