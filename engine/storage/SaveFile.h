#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>

#include "engine/storage/FileDescriptor.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The file records a value's type as its position in this list, so the order is fixed.
using SavedValue = std::variant<bool, int, float, double, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;
using SavedEntry = SavedValues::value_type;

// The disk's side of the key-value store: one SQLite database in a folder that it keeps to itself.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Claims the folder and reads every value. A damaged file is kept aside and replaced by an empty one;
    // a file or a log that is a link is refused.
    bool open(SavedValues& values);

    // Writes all of the entries or none.
    bool commit(std::span<const SavedEntry* const> entries);

    bool replacedDamagedFile() const { return replacedDamagedFile_; }

    // Why the last open() or commit() failed.
    const std::string& error() const { return error_; }

private:
    struct Release {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    std::filesystem::path path() const { return folder_ / "save.db"; }
    bool claimFolder();
    bool keepPrivate(const std::filesystem::path& file, int create = 0);
    bool keepAside();
    bool fail(std::string reason);

    // These return SQLite's result codes.
    int load(SavedValues& values);
    int connect();
    int checkIntegrity();
    int readAll(SavedValues& values);
    int prepare(Statement& statement, const char* sql);
    int write(const SavedEntry& entry);

    std::filesystem::path folder_;
    FileDescriptor folderLock_;
    std::unique_ptr<sqlite3, Release> database_;
    Statement begin_;
    Statement replace_;
    Statement commit_;
    bool replacedDamagedFile_ = false;
    std::string error_;
};

}  // namespace engine
