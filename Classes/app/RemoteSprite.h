// A sprite that swaps its placeholder for a downloaded picture, trying a few times. Unlike a
// SpriteFromUrl, it keeps the picture in memory only.
#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class RemoteSprite : public Sprite {
public:
    // Null when the placeholder is needed and cannot be loaded.
    static RemoteSprite* createWithURL(std::string_view url, std::string_view placeholder) {
        return engine::create<RemoteSprite>(url, placeholder);
    }
    bool init(std::string_view pictureUrl, std::string_view placeholder);

    // How often every remote sprite tries again after its first attempt.
    static void setRetryLimit(int count) { shared<Limits>().retryLimit = count; }

    void reDownload();
    bool isDownloaded() const { return textures().find(url) != nullptr; }

private:
    struct Limits {
        int retryLimit = 3;
    };

    void refreshAndDownloadInternal();
    void imageReceivedCallback(const HttpResponse& response);
    void imageDecoded(std::optional<Image>& image);
    void downloadFailed();

    std::string url;
    // The number of the latest request, which alone may answer.
    int request = 0;
    int retryCount = 0;
};

}  // namespace gorvel
