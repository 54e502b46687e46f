#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/Key.h"
#include "engine/storage/SaveFile.h"

namespace engine {

// The player's saved state: typed values under fixed keys, read from memory. Main thread only.
//
// All writes of one frame reach the disk together at its end, so that paying and receiving cannot be
// torn apart, whenever the process dies. A write outside a frame, and a flush, commit at once.
// A commit that fails is logged and tried again; the values hold in memory meanwhile.
class KeyValueStore {
public:
    struct Opened {
        std::unique_ptr<KeyValueStore> store;
        std::string error;  // One line for the player, when there is no store.
    };

    // Creates the folder if need be, though not its parents, and closes to other users the folder that
    // it creates and the files that it keeps. Only one store at a time, in any process, can have a
    // folder open.
    static Opened open(const std::filesystem::path& folder);

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // True when open() found the save file damaged, kept it aside and started afresh.
    bool replacedDamagedFile() const { return file_.replacedDamagedFile(); }

    template <Storable T>
    T get(const Key<T>& key) const {
        return get(key, key.fallback);
    }

    // A value that was written with another type counts as never written.
    template <Storable T>
    T get(const Key<T>& key, ValueView<T> fallback) const {
        const T* value = std::get_if<T>(find(key.name));
        return value ? *value : T(fallback);
    }

    template <Storable T>
    void set(const Key<T>& key, ValueView<T> value) {
        const T* current = std::get_if<T>(find(key.name));
        if (!current || *current != value) put(key.name, T(value));
    }

    template <Storable T>
    bool contains(const Key<T>& key) const {
        return std::get_if<T>(find(key.name)) != nullptr;
    }

    void beginFrame();
    void endFrame();

    // False when some write has still not reached the disk.
    bool flush();

    // Hears when commits begin to fail (true), once until one succeeds again, and when one does (false).
    // It is called in the middle of a commit, so it must leave the store alone.
    void setFailureListener(std::function<void(bool failing)> listener) {
        failureListener_ = std::move(listener);
    }

private:
    explicit KeyValueStore(const std::filesystem::path& folder) : file_(folder) {}

    const SavedValue* find(std::string_view name) const;
    void put(std::string_view name, SavedValue value);

    SaveFile file_;
    SavedValues values_;
    std::vector<const SavedEntry*> unsaved_;
    std::function<void(bool failing)> failureListener_;
    bool inFrame_ = false;
    bool failing_ = false;
    int framesUntilRetry_ = 0;
};

}  // namespace engine
