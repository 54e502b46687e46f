// Loads each picture once, and keeps it until a purge finds that nothing uses it.
#pragma once

#include <future>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

class Files;

// A part of a texture, in pixels from its top left.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect pixels;
};

class TextureCache {
public:
    explicit TextureCache(Files& files) : files_(files) {}

    // An asset name or an absolute path. Null, with a logged error, when it is missing or damaged.
    Texture* load(std::string_view file);
    // Starts decoding on another thread, so that a later load() does not hold up its frame.
    void prefetch(std::string_view file);

    // For pictures that come from elsewhere than a file. add() replaces what the key held.
    Texture* add(std::string_view key, Image image);
    Texture* find(std::string_view key) const;
    void remove(std::string_view key);

    void addFrame(std::string_view name, SpriteFrame frame);
    // One without a texture, with a logged error, when there is none of that name.
    SpriteFrame frame(std::string_view name) const;

    // Forgets all sprite frames, and the textures that no node uses.
    void purge();

    // Picture pixels to the design unit.
    float contentScale() const { return contentScale_; }
    void setContentScale(float scale) { contentScale_ = scale; }

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    Files& files_;
    ByName<Ref<Texture>> textures_;
    ByName<SpriteFrame> frames_;
    ByName<std::future<std::optional<Image>>> decoding_;
    float contentScale_ = 1;
};

}  // namespace engine
