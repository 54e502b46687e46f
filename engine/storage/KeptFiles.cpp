#include "engine/storage/KeptFiles.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The names, each followed by a slash, which no file name holds.
constexpr Key<std::string> record{"keptFiles"};
constexpr char end = '/';

}  // namespace

std::vector<std::string> KeptFiles::names() const {
    std::vector<std::string> names;
    const std::string listed = store_.get(record);
    for (std::size_t start = 0, stop = 0; (stop = listed.find(end, start)) != std::string::npos;
         start = stop + 1) {
        names.push_back(listed.substr(start, stop - start));
    }
    return names;
}

bool KeptFiles::isKept(std::string_view name) const {
    return std::ranges::count(names(), name) != 0;
}

bool KeptFiles::write(std::string_view name, std::string_view content) {
    const bool kept = isKept(name);
    // A link is taken for a file, even when what it leads to has gone; so is one that cannot be seen.
    std::error_code unseen;
    if (!kept &&
        fs::symlink_status(files_.writableFolder() / name, unseen).type() != fs::file_type::not_found) {
        logInfo("keeping nothing as \"{}\": a file of that name is there already", name);
        return false;
    }
    if (!files_.write(name, content)) return false;
    if (!kept) store_.set(record, fmt::format("{}{}{}", store_.get(record), name, end));
    return true;
}

bool KeptFiles::remove(std::string_view name) {
    std::vector<std::string> kept = names();
    if (std::ranges::count(kept, name) == 0) return false;
    std::error_code error;
    fs::remove(files_.writableFolder() / name, error);
    if (error) return false;
    std::erase(kept, name);
    std::string listed;
    for (const std::string& other : kept) listed += other + end;
    store_.set(record, listed);
    return true;
}

}  // namespace engine
