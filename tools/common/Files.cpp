/*
 * Reads and writes whole files as bytes, lists folders and resolves relative names; a failed read
 * or write throws a SourceError that names the file, while listing a missing folder gives an empty
 * result.
 */
#include "common/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "common/SourceError.h"

namespace assets {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Some systems let a folder be opened as a stream, so the kind of file is tested too.
    if (!in || !fs::is_regular_file(file)) throw SourceError(file, "cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, still shows
    // in the test below.
    out.close();
    if (!out) throw SourceError(file, "cannot be written");
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // The iterator's order is unspecified; sorting makes runs repeatable.
    std::ranges::sort(files);
    return files;
}

fs::path beside(const fs::path& from, std::string_view name) {
    return (from.parent_path() / name).lexically_normal();
}

}  // namespace assets
