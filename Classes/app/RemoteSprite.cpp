/*
 * Shows a picture from the texture cache if its address is there, else a placeholder while it is
 * fetched and decoded. A failure in either step goes to downloadFailed(), which starts over until
 * the retries run out.
 */
#include "Classes/app/RemoteSprite.h"

namespace gorvel {

bool RemoteSprite::init(std::string_view pictureUrl, std::string_view placeholder) {
    url = pictureUrl;
    if (isDownloaded()) return setTexture(textures().find(url));
    if (!initWithFile(placeholder)) return false;
    refreshAndDownloadInternal();
    return true;
}

void RemoteSprite::reDownload() {
    retryCount = 0;
    refreshAndDownloadInternal();
}

void RemoteSprite::refreshAndDownloadInternal() {
    // The new number makes replies and decodings of earlier requests go unused, so a slow old one
    // cannot replace a newer picture.
    http().send({url, url, [sprite = Weak(this), number = ++request](const HttpResponse& response) {
                     if (sprite && sprite->request == number) sprite->imageReceivedCallback(response);
                 }});
}

// The picture is decoded away from the frame, and shown unless a later request has been made meanwhile.
void RemoteSprite::imageReceivedCallback(const HttpResponse& response) {
    if (!response.succeeded()) return downloadFailed();
    decodeInBackground(response.body, Image::maxSide,
                       [sprite = Weak(this), number = request](DecodedImage& decoded) {
                           if (sprite && sprite->request == number) sprite->imageDecoded(decoded.image);
                       });
}

void RemoteSprite::imageDecoded(std::optional<Image>& image) {
    if (!image) return downloadFailed();
    retryCount = 0;
    setTexture(textures().add(url, std::move(*image)));
}

void RemoteSprite::downloadFailed() {
    // With a limit of 3, the fourth failure in a row ends the attempts.
    if (++retryCount <= shared<Limits>().retryLimit) refreshAndDownloadInternal();
}

}  // namespace gorvel
