// A property list among the assets, which a player can edit: read as the engine reads it, and then
// gone through the way its readers go, by index and by type.
#include "engine/storage/PropertyList.h"
#include "Harness.h"

namespace {

using engine::Value;

void visit(const Value& value) {
    value.asBool();
    value.asInt();
    value.asFloat();
    value.asDouble();
    value.asString();
    value["key"];
    require(value[-1].isNull() && value[value.size()].isNull(), "nothing beyond the ends");
    for (const Value& element : value.elements()) visit(element);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const Value root = engine::parsePropertyList(bytesOf(data, size), &error);
    require(root.isNull() != error.empty(), "a refusal says why, and only a refusal");
    visit(root);
    return 0;
}
