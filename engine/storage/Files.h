#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Finds and reads the game's assets, and writes files into the player's folder.
//
// A relative name is looked for under each search path in turn, then in the asset root itself.
// An absolute name stands for itself.
class Files {
public:
    static constexpr std::size_t maxFileSize = std::size_t{64} << 20;

    Files(const std::filesystem::path& assetRoot, const std::filesystem::path& writableFolder);

    // The folders are relative to the asset root.
    void setSearchPaths(const std::vector<std::string>& folders);

    // Empty when there is no such file.
    std::filesystem::path fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return !fullPath(name).empty(); }

    // Logs an error that names the file when it is missing, unreadable or over maxFileSize.
    std::optional<std::string> read(std::string_view name) const;

    // Always absolute, so a path below it can be given to read().
    const std::filesystem::path& writableFolder() const { return writableFolder_; }

    // Replaces a file directly inside the writable folder, whole or not at all; a failure is logged.
    // Whatever had the name goes, so what the game keeps there goes through KeptFiles.
    // The file, and the folder when this makes it (but not its parent), are for their owner alone.
    // A name that would lead anywhere else is refused.
    bool write(std::string_view name, std::string_view content) const;

private:
    std::filesystem::path assetRoot_;
    std::filesystem::path writableFolder_;
    std::vector<std::filesystem::path> searchFolders_;
};

}  // namespace engine
