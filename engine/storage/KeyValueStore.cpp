/*
 * Holds the saved values in memory and sends the changed ones to the save file in batches. put()
 * updates the map and lists the entry in unsaved_; flush() commits that list and empties it only
 * on success, so a failed batch goes again with later writes. Between beginFrame() and endFrame(),
 * put() leaves the flushing to endFrame().
 */
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A full disk is asked again about once a second, not on every frame.
constexpr int framesBetweenRetries = 60;

}  // namespace

KeyValueStore::Opened KeyValueStore::open(const std::filesystem::path& folder) {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(folder));
    if (store->file_.open(store->values_)) return {.store = std::move(store)};
    return {.error = fmt::format("cannot save in \"{}\": {}", folder.string(), store->file_.error())};
}

KeyValueStore::~KeyValueStore() {
    flush();
}

void KeyValueStore::beginFrame() {
    inFrame_ = true;
}

void KeyValueStore::endFrame() {
    inFrame_ = false;
    if (!failing_ || --framesUntilRetry_ <= 0) flush();
}

bool KeyValueStore::flush() {
    if (unsaved_.empty()) return true;

    if (!file_.commit(unsaved_)) {
        framesUntilRetry_ = framesBetweenRetries;
        // Only the first failure in a run gets past here to log and notify.
        if (std::exchange(failing_, true)) return false;
        logError("cannot save progress, will keep trying: {}", file_.error());
        if (failureListener_) failureListener_(true);
        return false;
    }
    unsaved_.clear();
    if (std::exchange(failing_, false)) {
        logInfo("progress is being saved again");
        if (failureListener_) failureListener_(false);
    }
    return true;
}

const SavedValue* KeyValueStore::find(std::string_view name) const {
    const auto entry = values_.find(name);
    return entry != values_.end() ? &entry->second : nullptr;
}

void KeyValueStore::put(std::string_view name, SavedValue value) {
    auto entry = values_.find(name);
    if (entry == values_.end()) entry = values_.try_emplace(std::string(name)).first;
    entry->second = std::move(value);

    // Map entries keep their address as others are added, so the pointers hold. An entry changed
    // twice is listed once, with its latest value.
    if (std::ranges::find(unsaved_, &*entry) == unsaved_.end()) unsaved_.push_back(&*entry);
    if (!inFrame_) flush();
}

}  // namespace engine
