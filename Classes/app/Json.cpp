/*
 * Parses outside text into one shared document and hands out views into it. operator[] and
 * elements() return further Json objects that point at a part and share ownership of the whole, so
 * a part may outlive the Json it came from. Reads go through unwrap(), where an empty pointer
 * stands for a JSON null.
 */
#include "Classes/app/Json.h"

#include <rapidjson/document.h>

#include <charconv>

namespace gorvel {

namespace {

const rapidjson::Value& unwrap(const std::shared_ptr<const void>& value) {
    static const rapidjson::Value null;
    return value ? *static_cast<const rapidjson::Value*>(value.get()) : null;
}

// Takes numbers as they are written: the parser's own conversion overflows on an extreme exponent, and
// then reads beyond its table of powers.
struct Document : rapidjson::Document {
    // 7.5 stops from_chars at the point and 9223372036854775808 is out of range, so both are
    // stored as a double 0, which integer() and longInteger() refuse.
    bool RawNumber(const char* digits, rapidjson::SizeType length, bool) {
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(digits, digits + length, number);
        // Nobody can ask for the value of a number that is no integer.
        return error == std::errc() && end == digits + length ? Int64(number) : Double(0);
    }
};

}  // namespace

Json Json::parse(std::string_view text) {
    // Iteratively, so that no depth of nesting can exhaust the stack.
    constexpr unsigned flags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    const auto document = std::make_shared<Document>();
    // Feeds the derived document and ignores Populate's argument, whose static type is the base:
    // through that, RawNumber above would be bypassed. After a false return the document stays
    // null.
    const auto read = [&](auto&) {
        rapidjson::MemoryStream bytes(text.data(), text.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(bytes);
        return !rapidjson::Reader().Parse<flags>(stream, *document).IsError();
    };
    document->Populate(read);
    Json json;
    // Becomes a Value pointer before its type is erased, because unwrap() casts back to exactly
    // that.
    json.value_ = std::shared_ptr<const rapidjson::Value>(document);
    return json;
}

bool Json::isNull() const {
    return unwrap(value_).IsNull();
}

bool Json::isObject() const {
    return unwrap(value_).IsObject();
}

bool Json::isArray() const {
    return unwrap(value_).IsArray();
}

Json Json::operator[](std::string_view member) const {
    if (!isObject()) return {};
    // The first of several members with the same name wins.
    for (const auto& [name, value] : unwrap(value_).GetObject()) {
        if (std::string_view(name.GetString(), name.GetStringLength()) == member) return {*this, &value};
    }
    return {};
}

std::vector<Json> Json::elements() const {
    std::vector<Json> all;
    if (!isArray()) return all;
    for (const rapidjson::Value& element : unwrap(value_).GetArray()) all.push_back({*this, &element});
    return all;
}

std::optional<int> Json::integer() const {
    const rapidjson::Value& value = unwrap(value_);
    if (!value.IsInt()) return std::nullopt;
    return value.GetInt();
}

// Gives 2147483648, for which integer() gives none.
std::optional<std::int64_t> Json::longInteger() const {
    const rapidjson::Value& value = unwrap(value_);
    if (!value.IsInt64()) return std::nullopt;
    return value.GetInt64();
}

std::optional<std::string> Json::text() const {
    const rapidjson::Value& value = unwrap(value_);
    if (!value.IsString()) return std::nullopt;
    return std::string(value.GetString(), value.GetStringLength());
}

}  // namespace gorvel
