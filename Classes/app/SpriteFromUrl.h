// A picture from the network, in practice someone's profile photo. The sprite shows its placeholder
// until the picture is there, and for good if it never comes.
//
// A picture is downloaded once and kept as a file, which is used from then on unless it is damaged.
// The server names the addresses, so what comes back is kept only when it is a picture of a size that a
// photo may have, and the kept pictures have a budget: the least recently used go first. The folder may
// hold the player's own files too, and the game replaces and removes none of them. No frame waits for a
// picture to be decoded, from the network or from its file.
#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class SpriteFromUrl : public Sprite {
public:
    // As a circle, the picture is cut to the placeholder's shape and laid over it; otherwise it takes
    // the placeholder's place. Never null: without a placeholder the sprite stays empty.
    static SpriteFromUrl* create(std::string_view url, std::string_view placeholder, bool circle = true) {
        return engine::create<SpriteFromUrl>(url, placeholder, circle);
    }
    static SpriteFromUrl* createWithTexture(Texture* texture) {
        return engine::create<SpriteFromUrl>(texture);
    }
    using Sprite::init;
    bool init(std::string_view url, std::string_view placeholder, bool circle);

    void setURL(std::string_view url);
    // A spinner from the sheet LoadingAnim, which is not among the game's own assets. Its property list
    // gives each frame's x, y, width and height.
    void addLoadingAnimation();

    // The name of the picture's file. Whatever the URL, it lies directly in the writable folder.
    static std::string nameFromUrl(std::string_view url);

    // The most that the kept pictures may take together.
    static void setFolderBudget(std::uintmax_t bytes) { shared<Limits>().folderBudget = bytes; }

private:
    struct Limits {
        std::uintmax_t folderBudget = std::uintmax_t{32} << 20;
    };

    void requestForImage(std::string_view url);
    void download(const std::string& url, const std::string& fileName);
    bool setTextureFromFilePath(const std::string& fileName);
    void showTexture(Texture* texture);
    void changeDimentionToUrlSprite(Texture* texture);
    void createCircleImage(Sprite* picture);
    static SpriteFromUrl* maskedSpriteWithSprite(Sprite* picture, Sprite* mask);

    std::string placeholderFile;
    bool isCircle = false;
};

}  // namespace gorvel
