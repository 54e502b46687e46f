#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/Files.h"

namespace assets {

// The making of some files of the asset tree from one source.
struct Job {
    fs::path source;
    std::vector<std::string> outputs;
    std::size_t fingerprint = 0;                     // of everything that the outputs depend on
    std::function<std::vector<std::string>()> make;  // the bytes of each output
};

inline std::size_t fingerprintOf(std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes);
}

struct Plan {
    std::vector<Job> jobs;
    std::vector<std::string> failures;  // of the sources that could not be read
};

// `verbatim` is a folder of files that are shipped as written.
Plan planAssets(const fs::path& art, const fs::path& verbatim);

}  // namespace assets
