#include "Classes/app/Json.h"

#include <rapidjson/document.h>

namespace gorvel {

namespace {

const rapidjson::Value& unwrap(const std::shared_ptr<const void>& value) {
    static const rapidjson::Value null;
    return value ? *static_cast<const rapidjson::Value*>(value.get()) : null;
}

}  // namespace

Json Json::parse(std::string_view text) {
    const auto document = std::make_shared<rapidjson::Document>();
    // Iteratively, so that no depth of nesting can exhaust the stack.
    document->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    Json json;
    if (!document->HasParseError()) json.value_ = std::shared_ptr<const rapidjson::Value>(document);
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
