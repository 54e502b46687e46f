#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace assets {

// A fault in a source file, worded as compilers word theirs so that editors can jump to it.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, const std::string& message)
        : std::runtime_error(file.string() + ": " + message) {}
    SourceError(const std::filesystem::path& file, int line, const std::string& message)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + message) {}
};

}  // namespace assets
