#include "Classes/app/SpriteFromUrl.h"

#include "engine/render/Renderer.h"
#include "engine/storage/KeptFiles.h"

namespace gorvel {

namespace {

namespace fs = std::filesystem;

// Far more than a profile photo needs, and a small part of what a texture may be.
constexpr int largestSide = 1024;

bool isPlainFileName(std::string_view name) {
    constexpr std::size_t longestName = 255;
    const auto isOdd = [](unsigned char byte) { return byte < ' ' || byte > '~' || byte == '\\'; };
    return !name.empty() && name.size() <= longestName && name.front() != '.' &&
           std::ranges::none_of(name, isOdd);
}

// FNV-1a, which unlike std::hash is the same in every build.
std::uint64_t digest(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

std::string keptPath(const std::string& fileName) {
    return files().writableFolder() / fileName;
}

// The pictures folder may be the player's too, and this knows which of its files are ours.
KeptFiles keptFiles() {
    return {files(), saved()};
}

// What the folder's budget goes by.
void markUsed(const std::string& path) {
    std::error_code ignored;
    fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
}

// What the folder's budget goes by, for the pictures that are ours.
void markUsedIfOurs(const std::string& fileName) {
    if (keptFiles().isKept(fileName)) markUsed(keptPath(fileName));
}

// A picture that is in memory already.
Texture* findKeptPicture(const std::string& fileName) {
    Texture* texture = textures().find(keptPath(fileName));
    if (texture) markUsedIfOurs(fileName);
    return texture;
}

// Decodes the kept file away from the frame, and gives its texture or null at a later step, or at once
// when there is no file. A file that is missing or is no picture is an everyday matter here, so it is
// not logged as an error. One of ours that is no picture is of no use, and goes. A file that we did not
// write is only read.
void loadKeptPicture(const std::string& fileName, std::function<void(Texture*)> then) {
    const std::string path = keptPath(fileName);
    auto bytes = files().exists(path) ? files().read(path) : std::nullopt;
    if (!bytes) return then(nullptr);
    decodeInBackground(std::move(*bytes), largestSide,
                       [path, fileName, then = std::move(then)](DecodedImage& decoded) {
                           Texture* texture = textures().find(path);
                           if (!texture && decoded.image)
                               texture = textures().add(path, std::move(*decoded.image));
                           if (texture) {
                               markUsedIfOurs(fileName);
                           } else {
                               keptFiles().remove(fileName);
                           }
                           then(texture);
                       });
}

// Drops the least recently used of our pictures until the rest are within the budget, and forgets
// those that have gone.
void keepWithinBudget(std::uintmax_t budget) {
    struct Kept {
        fs::file_time_type used;
        std::uintmax_t size;
        std::string name;
    };
    KeptFiles ours = keptFiles();
    std::vector<Kept> kept;
    std::uintmax_t total = 0;
    for (std::string& name : ours.names()) {
        std::error_code noTime;
        std::error_code noSize;
        const fs::path path = keptPath(name);
        const Kept picture{fs::last_write_time(path, noTime), fs::file_size(path, noSize), std::move(name)};
        if (noTime || noSize) {
            if (!fs::exists(path, noTime)) ours.remove(picture.name);
            continue;
        }
        kept.push_back(picture);
        total += picture.size;
    }
    std::ranges::sort(kept, {}, &Kept::used);
    for (const Kept& picture : kept) {
        if (total <= budget) break;
        if (ours.remove(picture.name)) total -= picture.size;
    }
}

}  // namespace

bool SpriteFromUrl::init(std::string_view url, std::string_view placeholder, bool circle) {
    placeholderFile = placeholder;
    isCircle = circle;
    if (initWithFile(placeholder)) setURL(url);
    return true;
}

void SpriteFromUrl::setURL(std::string_view url) {
    if (!url.empty()) requestForImage(url);
}

void SpriteFromUrl::addLoadingAnimation() {
    constexpr int frameCount = 46;
    Texture* sheet = textures().load("LoadingAnim.png");
    if (!sheet) return;
    const Value places = loadPropertyList(files(), "LoadingAnim.plist");

    Sprite* spinner = add(engine::create<Sprite>(), centre(), 10);
    std::vector<Action> lap;
    for (int i = 0; i < frameCount; ++i) {
        const Value& place = places[fmt::format("loader_{}.png", i)];
        const SpriteFrame frame{
            sheet, {place["x"].asInt(), place["y"].asInt(), place["width"].asInt(), place["height"].asInt()}};
        lap.push_back(sequence(call([spinner, frame] { spinner->setFrame(frame); }), delay(0.02)));
    }
    spinner->run(repeatForever(sequence(std::move(lap))));
}

std::string SpriteFromUrl::nameFromUrl(std::string_view url) {
    std::string name(url);
    std::erase_if(name, [](char c) { return c == '/' || c == ':'; });
    return isPlainFileName(name) ? name : fmt::format("picture-{:016x}", digest(url));
}

void SpriteFromUrl::requestForImage(std::string_view url) {
    const std::string fileName = nameFromUrl(url);
    if (setTextureFromFilePath(fileName)) return;
    loadKeptPicture(fileName, [sprite = Weak(this), url = std::string(url), fileName](Texture* texture) {
        if (!sprite) return;
        if (texture) return sprite->showTexture(texture);
        sprite->download(url, fileName);
    });
}

void SpriteFromUrl::download(const std::string& url, const std::string& fileName) {
    // What comes back is decoded away from the frame, and kept only when it is a picture.
    const auto onPictureDecoded = [sprite = Weak(this), fileName](DecodedImage& decoded) {
        if (!decoded.image) return logInfo("no picture at the address");
        if (!keptFiles().write(fileName, decoded.bytes)) return;
        const std::string path = keptPath(fileName);
        markUsed(path);
        keepWithinBudget(shared<Limits>().folderBudget);
        Texture* texture = textures().add(path, std::move(*decoded.image));
        if (sprite && texture) sprite->showTexture(texture);
    };
    const auto onHttpRequestCompleted = [onPictureDecoded](const HttpResponse& response) {
        if (!response.succeeded()) {
            logInfo("response failed");
            logInfo("error buffer: {}", response.error);
            return;
        }
        decodeInBackground(response.body, largestSide, onPictureDecoded);
    };
    http().send({url, fileName, onHttpRequestCompleted});
}

// Only from memory: a kept file is loaded by requestForImage().
bool SpriteFromUrl::setTextureFromFilePath(const std::string& fileName) {
    Texture* texture = findKeptPicture(fileName);
    if (!texture) return false;
    showTexture(texture);
    return true;
}

void SpriteFromUrl::showTexture(Texture* texture) {
    if (isCircle) {
        createCircleImage(Sprite::create(texture));
    } else {
        changeDimentionToUrlSprite(texture);
        setTexture(texture);
    }
}

void SpriteFromUrl::changeDimentionToUrlSprite(Texture* texture) {
    setScale(texture->size().width / width(), texture->size().height / height());
}

void SpriteFromUrl::createCircleImage(Sprite* picture) {
    auto* mask = Sprite::create(placeholderFile);
    if (!mask) return;
    picture->setScale(mask->width() / picture->width(), mask->height() / picture->height());
    // The cut picture has one pixel to the design unit, whatever the assets' scale.
    if (auto* cut = add(maskedSpriteWithSprite(picture, mask), centre()))
        cut->setScale(textures().contentScale());
}

// The picture's colours with the mask's alpha.
SpriteFromUrl* SpriteFromUrl::maskedSpriteWithSprite(Sprite* picture, Sprite* mask) {
    mask->setPosition(mask->centre());
    mask->setBlend(replacingBlend);
    picture->setPosition(mask->centre());
    picture->setBlend({BlendFactor::destinationAlpha, BlendFactor::zero});
    return createWithTexture(renderToTexture(mask->size(), {mask, picture}));
}

}  // namespace gorvel
