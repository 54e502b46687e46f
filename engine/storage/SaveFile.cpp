#include "engine/storage/SaveFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// With a write-ahead log and normal synchronisation, a commit is one append that survives the death of
// the process without waiting for the disk. Only folding the log back into the file does wait, so the
// pages are small and the log may grow long: as a rule that happens when the game closes.
constexpr const char* setUp = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA page_size = 1024;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA wal_autocheckpoint = 16384;
    CREATE TABLE IF NOT EXISTS saved (name TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID;
)";

// Our statements are fixed, so a plain error means that the tables are not ours.
bool meansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

int run(sqlite3_stmt* statement) {
    sqlite3_step(statement);
    return sqlite3_reset(statement);
}

int bindAt(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int bindAt(sqlite3_stmt* statement, int index, double value) {
    return sqlite3_bind_double(statement, index, value);
}

int bindAt(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : "";
}

// SQLite stores a NaN as null.
double realAt(sqlite3_stmt* row, int column) {
    return sqlite3_column_type(row, column) == SQLITE_NULL ? NAN : sqlite3_column_double(row, column);
}

std::optional<SavedValue> valueAt(sqlite3_stmt* row, int column, int type) {
    switch (type) {
        case 0: return sqlite3_column_int(row, column) != 0;
        case 1: return sqlite3_column_int(row, column);
        case 2: return static_cast<float>(realAt(row, column));
        case 3: return realAt(row, column);
        case 4: return textAt(row, column);
        default: return std::nullopt;
    }
}

fs::path logOf(const fs::path& database) {
    return database.string() + "-wal";
}

}  // namespace

void SaveFile::Release::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

void SaveFile::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

bool SaveFile::open(SavedValues& values) {
    if (!claimFolder()) return false;
    // SQLite makes its log with the permissions of the file, but a log left behind keeps its own.
    if (!keepPrivate(logOf(path())) || !keepPrivate(path(), O_CREAT)) return false;

    int result = load(values);
    if (meansDamage(result)) {
        values.clear();
        if (!keepAside()) return fail(lastSystemError());
        if (!keepPrivate(path(), O_CREAT)) return false;
        result = load(values);
    }
    return result == SQLITE_OK || fail(sqlite3_errstr(result));
}

bool SaveFile::commit(std::span<const SavedEntry* const> entries) {
    int result = run(begin_.get());
    for (const SavedEntry* entry : entries) {
        if (result == SQLITE_OK) result = write(*entry);
    }
    if (result == SQLITE_OK) result = run(commit_.get());
    if (result == SQLITE_OK) return true;

    // Some errors have rolled back already, and then this one fails harmlessly.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return fail(sqlite3_errstr(result));
}

// A folder that this makes is closed to others. One that was there already may hold what is not ours,
// so it keeps its permissions, and only the files are closed. A missing parent is not made: a name
// mistyped must not grow a tree of folders.
//
// The lock goes with the process, however that ends, so there is never a stale one to clear.
bool SaveFile::claimFolder() {
    if (mkdir(folder_.c_str(), S_IRWXU) != 0 && errno != EEXIST) return fail(lastSystemError());

    folderLock_ = FileDescriptor(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folderLock_ || access(folder_.c_str(), W_OK) != 0) return fail(lastSystemError());
    if (flock(folderLock_.get(), LOCK_EX | LOCK_NB) == 0) return true;
    return fail(errno == EWOULDBLOCK ? "another copy of the game is using it" : lastSystemError());
}

// Closes a file to others if it is there. With O_CREAT, a missing one is made for its owner alone, which
// no umask can change, since a umask only takes permissions away.
//
// A link is refused, not followed: the file that it leads to is not the game's to change.
bool SaveFile::keepPrivate(const fs::path& file, int create) {
    const FileDescriptor opened(
        ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | create, S_IRUSR | S_IWUSR));
    if (!opened && errno == ELOOP) {
        return fail(fmt::format("\"{}\" is a symbolic link, which the game does not follow",
                                file.filename().string()));
    }
    if (!opened) return (create == 0 && errno == ENOENT) || fail(lastSystemError());
    struct stat status = {};
    if (fstat(opened.get(), &status) == 0 && fchmod(opened.get(), status.st_mode & S_IRWXU) == 0) return true;
    return fail(lastSystemError());
}

bool SaveFile::keepAside() {
    database_.reset();

    // Renaming replaces whatever has the new name, so both names must be free.
    const auto isTaken = [](const fs::path& name) {
        std::error_code unseen;
        return fs::exists(fs::symlink_status(name, unseen));
    };
    fs::path aside;
    for (int number = 1; aside.empty() || isTaken(aside) || isTaken(logOf(aside)); ++number) {
        aside = folder_ / fmt::format("save-damaged-{}.db", number);
    }
    if (std::rename(logOf(path()).c_str(), logOf(aside).c_str()) != 0 && errno != ENOENT) return false;
    if (std::rename(path().c_str(), aside.c_str()) != 0) return false;

    logError("the save file is damaged; keeping it as \"{}\" and starting afresh", aside.string());
    replacedDamagedFile_ = true;
    return true;
}

bool SaveFile::fail(std::string reason) {
    error_ = std::move(reason);
    return false;
}

int SaveFile::load(SavedValues& values) {
    int result = connect();
    if (result != SQLITE_OK) return result;

    // Closing folds the log into the file, which must not happen to one that turns out damaged.
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    result = sqlite3_exec(database_.get(), setUp, nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) result = checkIntegrity();
    if (result == SQLITE_OK) result = readAll(values);
    if (result == SQLITE_OK)
        result = prepare(replace_, "REPLACE INTO saved (name, type, value) VALUES (?, ?, ?)");
    if (result == SQLITE_OK) result = prepare(begin_, "BEGIN");
    if (result == SQLITE_OK) result = prepare(commit_, "COMMIT");
    if (result == SQLITE_OK) sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return result;
}

int SaveFile::connect() {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(path().c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    database_.reset(database);
    return result;
}

int SaveFile::checkIntegrity() {
    Statement check;
    if (const int result = prepare(check, "PRAGMA integrity_check(1)"); result != SQLITE_OK) return result;
    if (const int result = sqlite3_step(check.get()); result != SQLITE_ROW) return result;
    return textAt(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int SaveFile::readAll(SavedValues& values) {
    Statement rows;
    const int result = prepare(rows, "SELECT name, type, value FROM saved");
    if (result != SQLITE_OK) return result;

    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
        std::optional<SavedValue> value = valueAt(rows.get(), 2, sqlite3_column_int(rows.get(), 1));
        if (!value) return SQLITE_CORRUPT;
        values.emplace(textAt(rows.get(), 0), std::move(*value));
    }
    return sqlite3_reset(rows.get());
}

int SaveFile::prepare(Statement& statement, const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(database_.get(), sql, -1, &prepared, nullptr);
    statement.reset(prepared);
    return result;
}

int SaveFile::write(const SavedEntry& entry) {
    sqlite3_stmt* statement = replace_.get();
    bindAt(statement, 1, entry.first);
    bindAt(statement, 2, static_cast<int>(entry.second.index()));
    const int result =
        std::visit([&](const auto& value) { return bindAt(statement, 3, value); }, entry.second);
    return result == SQLITE_OK ? run(statement) : result;
}

}  // namespace engine
