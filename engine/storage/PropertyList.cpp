/*
 * Reads XML property lists into a tree of Values and answers typed lookups on it. pugixml parses
 * the text first; Parser then walks the elements recursively, and the first failure leaves its
 * reason in error_ and travels up as a null Value. The accessors never fail: a wrong type gives
 * the fallback, and a missing member or index gives one shared null, on which further lookups give
 * null again.
 */
#include "engine/storage/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Lookups return references, so a miss needs a null that outlives the call.
const Value& nullValue() {
    static const Value null;
    return null;
}

// Converting a number that the target cannot hold is undefined.
template <class T>
T saturated(double number) {
    using Limits = std::numeric_limits<T>;
    // lowest() and not min(), which for a float is the smallest positive value. As an int, 3e9
    // becomes 2147483647.
    return static_cast<T>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

// The result points into the given text, which must outlive it. Text of blanks alone gives an
// empty view.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // For " 12 " the first is 1 and the last is 2, so the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Comments and CDATA sections split an element's text into several nodes.
std::string textOf(pugi::xml_node element) {
    std::string text;
    for (const pugi::xml_node part : element) text += part.value();
    return text;
}

// The first element from a node on, passing over the blank text between elements.
pugi::xml_node elementFrom(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    // Null when no element is left, which is what ends the loops over children.
    return node;
}

pugi::xml_node firstElement(pugi::xml_node parent) {
    return elementFrom(parent.first_child());
}
pugi::xml_node nextElement(pugi::xml_node element) {
    return elementFrom(element.next_sibling());
}

// A list holds no nulls, so a null result always means failure, and error() then says why.
class Parser {
public:
    Value parse(std::string_view text) {
        pugi::xml_document document;
        // parse_ws_pcdata keeps text that is only blanks, so that a string of one space survives.
        // It also keeps the line breaks between elements, which is why elementFrom() has to skip
        // them.
        const pugi::xml_parse_result result =
            document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
        if (!result) return fail("{} at byte {}", result.description(), result.offset);

        const pugi::xml_node root = firstElement(document.child("plist"));
        // Without a <plist>, the root is null as well and ends up here.
        if (!root || nextElement(root)) return fail("expected one value inside <plist>");
        return value(root, 0);
    }

    const std::string& error() const { return error_; }

private:
    // Bounds the recursion, so that a deeply nested file gives an error instead of exhausting the
    // stack. The root has depth 0, and depth 32 is still read.
    static constexpr int maxDepth = 32;

    Value value(pugi::xml_node element, int depth) {
        if (depth > maxDepth) return fail("values are nested too deeply");
        const std::string_view type = element.name();
        if (type == "dict") return dictionary(element, depth);
        if (type == "array") return array(element, depth);
        if (type == "string") return Value(textOf(element));
        if (type == "integer") return number<int>(element);
        if (type == "real") return number<double>(element);
        if (type == "true" || type == "false") return Value(type == "true");
        return fail("unexpected <{}> at byte {}", type, element.offset_debug());
    }

    // Members stay in file order, and a repeated key is stored again: size() counts both, while a
    // lookup finds the first.
    Value dictionary(pugi::xml_node element, int depth) {
        Value::Dictionary members;
        // Each round takes two elements, a key and the value after it, so a key at the end with no
        // value is an error.
        for (pugi::xml_node key = firstElement(element); key;) {
            const pugi::xml_node content = nextElement(key);
            if (std::string_view(key.name()) != "key" || !content) {
                return fail("expected a key and its value at byte {}", key.offset_debug());
            }
            // The nested call has set error_ already; a bare null keeps that more exact reason.
            if (members.emplace_back(textOf(key), value(content, depth + 1)).second.isNull()) return {};
            key = nextElement(content);
        }
        return Value(std::move(members));
    }

    Value array(pugi::xml_node element, int depth) {
        Value::Array elements;
        for (pugi::xml_node child = firstElement(element); child; child = nextElement(child)) {
            if (elements.emplace_back(value(child, depth + 1)).isNull()) return {};
        }
        return Value(std::move(elements));
    }

    template <class T>
    Value number(pugi::xml_node element) {
        // A named string, because digits points into it until the number is read.
        const std::string text = textOf(element);
        std::string_view digits = trimmed(text);
        // from_chars takes a minus sign but no plus.
        if (digits.starts_with('+')) digits.remove_prefix(1);

        T result{};
        const char* end = digits.data() + digits.size();
        const auto [stop, status] = std::from_chars(digits.data(), end, result);
        // The whole text must be the number: "12px" stops early and fails, as does an integer too
        // large for an int. from_chars also reads "inf" and "nan" as reals, which isfinite() turns
        // away.
        if (status != std::errc() || stop != end || !std::isfinite(result)) {
            return fail("bad <{}> at byte {}", element.name(), element.offset_debug());
        }
        return Value(result);
    }

    template <class... Args>
    Value fail(fmt::format_string<Args...> format, Args&&... args) {
        error_ = fmt::format(format, std::forward<Args>(args)...);
        return {};
    }

    std::string error_;
};

}  // namespace

bool Value::asBool(bool fallback) const {
    const bool* flag = std::get_if<bool>(&data_);
    return flag ? *flag : fallback;
}

int Value::asInt(int fallback) const {
    // Going through double loses nothing, since it holds every 32-bit int exactly. A real of -2.7
    // gives -2.
    return saturated<int>(asDouble(fallback));
}

float Value::asFloat(float fallback) const {
    // The fallback is returned as it came, so an infinite one is not clamped.
    return isNumber() ? saturated<float>(asDouble()) : fallback;
}

double Value::asDouble(double fallback) const {
    if (const int* integer = std::get_if<int>(&data_)) return *integer;
    const double* real = std::get_if<double>(&data_);
    return real ? *real : fallback;
}

const std::string& Value::asString() const {
    static const std::string empty;
    const std::string* text = std::get_if<std::string>(&data_);
    return text ? *text : empty;
}

const Value& Value::operator[](std::string_view key) const {
    // A linear search, so the cost grows with the number of members.
    if (const Dictionary* members = std::get_if<Dictionary>(&data_)) {
        for (const auto& [name, member] : *members) {
            if (name == key) return member;
        }
    }
    return nullValue();
}

const Value& Value::operator[](std::ptrdiff_t index) const {
    const std::span<const Value> all = elements();
    // The index is signed so that -1 gives null instead of wrapping round to a huge position.
    return index >= 0 && index < std::ssize(all) ? all[static_cast<std::size_t>(index)] : nullValue();
}

std::span<const Value> Value::elements() const {
    // The span borrows the array, so it is good only while this value lives unchanged.
    if (const Array* array = std::get_if<Array>(&data_)) return *array;
    return {};
}

int Value::size() const {
    const Dictionary* members = std::get_if<Dictionary>(&data_);
    return static_cast<int>(members ? members->size() : elements().size());
}

Value parsePropertyList(std::string_view text, std::string* error) {
    Parser parser;
    Value root = parser.parse(text);
    // Written on success too, when it empties whatever the caller's string held.
    if (error) *error = parser.error();
    return root;
}

Value loadPropertyList(const Files& files, std::string_view name) {
    const std::optional<std::string> text = files.read(name);
    if (!text) return {};

    std::string error;
    Value root = parsePropertyList(*text, &error);
    if (root.isNull()) logError("\"{}\" is not a property list: {}", name, error);
    return root;
}

}  // namespace engine
