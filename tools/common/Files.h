#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);

// Creates the folders on the way.
void writeFile(const fs::path& file, std::string_view bytes);

// The files below a folder, sorted; all of them if no extension is given. A missing folder has none.
std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension = {});

// The file that `from` means by a relative name.
fs::path beside(const fs::path& from, std::string_view name);

}  // namespace assets
