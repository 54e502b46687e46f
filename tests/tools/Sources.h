/*
 * Shared helpers that wrap markup in an SVG root and match runtime errors by part of their
 * message.
 */
#pragma once

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

inline std::string svg(const std::string& content) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg">)" + content + "</svg>";
}

inline auto failsWith(const std::string& message) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message));
}
