/*
 * Keeps textures by key and hands them out again while they last. load() tries the cache first,
 * then a picture that prefetch() has begun to decode, and decodes on the calling thread only when
 * there is neither. New textures go through keep(), and both keep() and prefetch() call
 * makeRoom(), which drops unused textures to get back within the budget.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {

namespace {

constexpr std::size_t prefetchedBytes = std::size_t{7} << 19;

std::optional<Image> decode(const std::string& file, const std::optional<std::string>& bytes) {
    if (!bytes) return std::nullopt;
    auto image = decodeImage(*bytes);
    if (!image) logError("Not a usable picture: {}", file);
    return image;
}

// A picture takes twice its room while it is decoded, so only a few are at once.
std::optional<Image> decodeInTurn(const std::string& file, const std::optional<std::string>& bytes) {
    static std::array<std::mutex, 3> lanes;
    // Lanes are handed out in turn, so the fourth arrival waits for the first even if another lane
    // is free.
    static std::atomic<std::size_t> arrivals = 0;
    const std::lock_guard turn(lanes[arrivals++ % lanes.size()]);
    return decode(file, bytes);
}

}  // namespace

Texture* TextureCache::load(std::string_view file) {
    if (Texture* texture = find(file)) return texture;

    std::string name(file);
    // The texture keeps this function for later uploads, so the Files object must outlive it.
    Texture::Reload reload = [&files = files_, name] { return decode(name, files.read(name)); };
    // Taking the entry out means that its future is read only once. get() waits for a decoding
    // still under way, and a failed one is not tried again until the next load().
    auto prefetched = decoding_.extract(name);
    auto image = prefetched ? prefetched.mapped().get() : reload();
    if (!image) return nullptr;
    return keep(name, create<Texture>(std::move(*image), name, std::move(reload)));
}

void TextureCache::prefetch(std::string_view file) {
    if (find(file) || decoding_.contains(file)) return;
    const std::string name(file);
    // The file is read here, on the calling thread; only the decoding moves to the other one.
    decoding_.emplace(name, std::async(std::launch::async, decodeInTurn, name, files_.read(name)));
    makeRoom();
}

Texture* TextureCache::add(std::string_view key, Image image) {
    return keep(key, Texture::create(std::move(image)));
}

Texture* TextureCache::find(std::string_view key) {
    const auto found = textures_.find(key);
    if (found == textures_.end()) return nullptr;
    Entry& entry = found->second;
    entry.lastUse = roomsMade_;
    // The extra reference, given back later, also makes inUse() true, so makeRoom() spares the
    // texture meanwhile.
    entry.texture->retain();
    entry.texture->autorelease();
    return entry.texture;
}

Texture* TextureCache::keep(std::string_view key, Texture* texture) {
    if (!texture) return nullptr;
    textures_[std::string(key)] = {texture};
    makeRoom();
    return texture;
}

void TextureCache::makeRoom() {
    ++roomsMade_;
    // What is being decoded will be a whole screen, or it would not be worth a thread.
    std::size_t total = decoding_.size() * prefetchedBytes;
    std::vector<ByName<Entry>::iterator> unused;
    for (auto entry = textures_.begin(); entry != textures_.end(); ++entry) {
        total += entry->second.texture->bytes();
        if (entry->second.inUse()) {
            entry->second.lastUse = roomsMade_;
        } else {
            unused.push_back(entry);
        }
    }
    std::sort(unused.begin(), unused.end(),
              [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
    // With 60 MiB in all, dropping 1.5 leaves 58.5, still over 58, so the next oldest goes too. If
    // all are in use, the total stays over the budget.
    for (auto oldest = unused.begin(); oldest != unused.end() && total > budgetBytes; ++oldest) {
        total -= (*oldest)->second.texture->bytes();
        textures_.erase(*oldest);
    }
}

void TextureCache::remove(std::string_view key) {
    textures_.erase(std::string(key));
}

void TextureCache::addFrame(std::string_view name, SpriteFrame frame) {
    frames_[std::string(name)] = std::move(frame);
}

SpriteFrame TextureCache::frame(std::string_view name) const {
    if (const auto found = frames_.find(name); found != frames_.end()) return found->second;
    logError("Invalid spriteFrameName: {}", name);
    return {};
}

void TextureCache::purge() {
    // Frames hold references to their textures, which would otherwise count as in use below.
    frames_.clear();
    std::erase_if(textures_, [](const auto& entry) { return !entry.second.inUse(); });
}

}  // namespace engine
