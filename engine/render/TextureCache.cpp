#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {

namespace {

std::optional<Image> decode(const std::string& file, const std::optional<std::string>& bytes) {
    if (!bytes) return std::nullopt;
    auto image = decodeImage(*bytes);
    if (!image) logError("Not a usable picture: {}", file);
    return image;
}

}  // namespace

Texture* TextureCache::load(std::string_view file) {
    if (Texture* texture = find(file)) return texture;

    std::string name(file);
    Texture::Reload reload = [&files = files_, name] { return decode(name, files.read(name)); };
    auto prefetched = decoding_.extract(name);
    auto image = prefetched ? prefetched.mapped().get() : reload();
    if (!image) return nullptr;
    return textures_[name] = create<Texture>(std::move(*image), name, std::move(reload));
}

void TextureCache::prefetch(std::string_view file) {
    if (find(file) || decoding_.contains(file)) return;
    const std::string name(file);
    decoding_.emplace(name, std::async(std::launch::async, decode, name, files_.read(name)));
}

Texture* TextureCache::add(std::string_view key, Image image) {
    return textures_[std::string(key)] = Texture::create(std::move(image));
}

Texture* TextureCache::find(std::string_view key) const {
    const auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second.get();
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
    frames_.clear();
    std::erase_if(textures_,
                  [](const auto& entry) { return !entry.second || entry.second->references() == 1; });
}

}  // namespace engine
