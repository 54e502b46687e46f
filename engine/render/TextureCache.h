// Loads each picture once. Pictures that no node uses are kept until a purge, or until their room is
// needed: then those that have been out of use the longest go first.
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
    // Pictures in use count towards it, but are never dropped.
    static constexpr std::size_t budgetBytes = std::size_t{58} << 20;

    explicit TextureCache(Files& files) : files_(files) {}

    // An asset name or an absolute path. Null, with a logged error, when it is missing or damaged.
    Texture* load(std::string_view file);
    // Starts decoding on another thread, so that a later load() does not hold up its frame.
    void prefetch(std::string_view file);

    // For pictures that come from elsewhere than a file. add() replaces what the key held.
    Texture* add(std::string_view key, Image image);
    // What it returns lives at least until the frame ends.
    Texture* find(std::string_view key);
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

    struct Entry {
        Ref<Texture> texture;
        // The last time that room was made while it was in use.
        int lastUse = 0;

        bool inUse() const { return texture->references() > 1; }
    };

    Texture* keep(std::string_view key, Texture* texture);
    void makeRoom();

    Files& files_;
    ByName<Entry> textures_;
    int roomsMade_ = 0;
    ByName<SpriteFrame> frames_;
    ByName<std::future<std::optional<Image>>> decoding_;
    float contentScale_ = 1;
};

}  // namespace engine
