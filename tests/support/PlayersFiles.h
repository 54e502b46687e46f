#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// Files of the player's own, made a year ago in a folder that the game writes to as well, and what
// they are: each file's size, content and time, each link's target, by their paths from the folder.
class PlayersFiles {
public:
    using Contents = std::map<std::string, std::string>;

    explicit PlayersFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Up to the size, the file is a hole, which costs nothing to write or to read back.
    void add(const std::filesystem::path& name, std::string_view content, std::uintmax_t size = 0) {
        const std::filesystem::path file = folder_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        if (size > content.size()) std::filesystem::resize_file(file, size);
        std::filesystem::last_write_time(
            file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365));
    }

    void addLink(const std::filesystem::path& name, const std::filesystem::path& target) {
        std::filesystem::create_directories((folder_ / name).parent_path());
        std::filesystem::create_symlink(target, folder_ / name);
    }

    // What is there now, of what was there or not.
    Contents now() const {
        namespace fs = std::filesystem;
        Contents contents;
        for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
            const std::string name = fs::relative(entry.path(), folder_);
            if (entry.is_symlink()) {
                contents[name] = "link to " + fs::read_symlink(entry.path()).string();
            } else if (entry.is_regular_file()) {
                std::ifstream file(entry.path(), std::ios::binary);
                const std::string bytes{std::istreambuf_iterator<char>(file), {}};
                contents[name] = std::to_string(bytes.size()) + " bytes, hashed " +
                                 std::to_string(std::hash<std::string>()(bytes)) + ", changed at " +
                                 std::to_string(entry.last_write_time().time_since_epoch().count());
            }
        }
        return contents;
    }

private:
    std::filesystem::path folder_;
};
