/*
 * Checks how pictures get from the server to the screen, and how they are kept as files between
 * uses. A scripted server answers with a small two-coloured photo or with something unusable, and
 * the tests look at the sprite's children, the rendered pixels, the number of requests and the
 * files left in the writable folder. A download takes one step to arrive and another to be
 * decoded, so most checks depend on how many steps have run. Purging the textures forces a later
 * sprite back to the kept file.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "Classes/app/Effect.h"
#include "Classes/app/RemoteSprite.h"
#include "Classes/app/SpriteFromUrl.h"
#include "Classes/app/Urls.h"
#include "Shell.h"
#include "support/PlayersFiles.h"

namespace gorvel {
namespace {

constexpr std::string_view mask = "GameScene/levelDescription/friends_photo_mask.png";
constexpr Color blue{0, 0, 255};

class Pictures : public Shell {
protected:
    // Far from square: red above, blue below.
    Pictures() {
        Image image(40, 10);
        // Pixels run row by row from the top: 200 of them are five rows of 40, the upper half.
        for (int i = 0; i < 400; ++i) image.pixels[i] = i < 200 ? colors::red : blue;
        const std::string path = game.folder / "photo.png";
        writePng(image, path.c_str());
        photo = files().read(path).value();
        server.reply(ScriptedServer::pictures, photo);
        // A black ground makes the parts that the mask cuts away recognisable in a rendered frame.
        layer->addChild(ColorLayer::create(colors::black));
    }

    SpriteFromUrl* showPhoto() { return showPhoto(url); }
    // With a step for the reply, and one for the picture that is decoded from it meanwhile.
    SpriteFromUrl* showPhoto(std::string_view address) {
        auto* sprite = layer->add(SpriteFromUrl::create(address, mask), screen().centre());
        game.step();
        game.step();
        return sprite;
    }

    // By name, with their sizes.
    static std::map<std::string, std::uintmax_t> keptFiles() {
        std::map<std::string, std::uintmax_t> kept;
        std::error_code none;  // The folder is made by the first write.
        // With an error code, a missing folder gives an empty range instead of an exception, so
        // nothing kept and no folder look alike.
        for (const auto& file : std::filesystem::directory_iterator(files().writableFolder(), none)) {
            kept[file.path().filename()] = file.file_size();
        }
        return kept;
    }

    std::size_t downloads() const { return sent(ScriptedServer::pictures).size(); }

    // Takes the place as fractions of the node's size, from its lower left corner. The point goes
    // through the node's transform to the screen, is scaled to the frame's pixels, and is flipped
    // because image rows count from the top.
    Color pixelAt(const Node* node, double across, double up) {
        const Image frame = game.render();
        const Point point = node->toScreen().apply(node->at(across, up)) - screen().origin();
        const float scale = static_cast<float>(frame.width) / screen().width;
        return frame.at(static_cast<int>(point.x * scale),
                        frame.height - 1 - static_cast<int>(point.y * scale));
    }

    std::string photo;
    // Built after the Shell base has launched the game, as the address is made from the settings
    // of the services.
    const std::string url = profilePictureUrl("7");
};

TEST_F(Pictures, APhotoIsStretchedUprightOverItsMaskAndCutToIt) {
    const SpriteFromUrl* sprite = showPhoto();
    EXPECT_EQ(pixelAt(sprite, 0.5, 0.85), colors::red);
    EXPECT_EQ(pixelAt(sprite, 0.5, 0.15), blue);
    // A point near the corner lies outside the mask and shows the ground behind.
    EXPECT_EQ(pixelAt(sprite, 0.05, 0.95), colors::black);
}

TEST_F(Pictures, APhotoIsDownloadedUntilAUsableFileIsKept) {
    // The body is a good picture here, so it is the status alone that rules it out.
    server.reply(ScriptedServer::pictures, photo, 404);
    EXPECT_TRUE(showPhoto()->children().empty());
    server.reply(ScriptedServer::pictures, "no picture");
    EXPECT_TRUE(showPhoto()->children().empty());
    server.reply(ScriptedServer::pictures, photo);
    EXPECT_FALSE(showPhoto()->children().empty());
    EXPECT_EQ(downloads(), 3u);

    // Without its texture the photo must come from the kept file. An empty address asks the server
    // for nothing, so the count stays at three.
    textures().purge();
    EXPECT_FALSE(showPhoto()->children().empty());
    SpriteFromUrl::create("", mask);
    game.step();
    EXPECT_EQ(downloads(), 3u);
}

TEST_F(Pictures, OnlyAPictureOfAPhotosSizeIsKept) {
    const std::string wide = game.folder / "wide.png";
    writePng(Image(2000, 2), wide.c_str());
    // The first body is too many bytes and no picture; the second is a valid PNG whose width alone
    // is out of range. The ids repeat for the second body, so a file kept in the first round would
    // save a request and the count would fall short of six.
    for (const std::string& body : {std::string(8'000'000, 'x'), files().read(wide).value()}) {
        server.reply(ScriptedServer::pictures, body);
        for (const char* id : {"1", "2", "3"})
            EXPECT_TRUE(showPhoto(profilePictureUrl(id))->children().empty());
    }
    EXPECT_THAT(keptFiles(), testing::IsEmpty());
    EXPECT_EQ(downloads(), 6u);
}

TEST_F(Pictures, KeptPicturesKeepToABudgetAndTheLeastRecentlyUsedGoFirst) {
    SpriteFromUrl::setFolderBudget(3 * photo.size());
    const auto kept = [this](const char* id) {
        return std::pair(SpriteFromUrl::nameFromUrl(profilePictureUrl(id)), std::uintmax_t{photo.size()});
    };
    // The second use of "1" needs no download but makes it recent, which leaves "2" as the oldest
    // when "4" goes over the budget of three.
    for (const char* id : {"1", "2", "3", "1", "4"}) showPhoto(profilePictureUrl(id));
    EXPECT_EQ(downloads(), 4u);
    EXPECT_THAT(keptFiles(), testing::UnorderedElementsAre(kept("1"), kept("3"), kept("4")));
}

// The pictures folder may be one that the player had already. Nothing of theirs is counted, replaced or
// removed, whatever its name, from launch to launch; a picture that an earlier version kept is still shown.
TEST_F(Pictures, ThePlayersOwnFilesStayAsTheyAre) {
    const auto nameOf = [](const char* id) { return SpriteFromUrl::nameFromUrl(profilePictureUrl(id)); };
    PlayersFiles mine(files().writableFolder());
    mine.add("holiday.jpg", "a photo", std::uintmax_t{40} << 20);
    mine.add("album/beach.png", photo);
    // These three take the very names that downloads would use. "5" and "6" hold nothing usable,
    // so their pictures are downloaded but must not be written over them; "7" is a readable photo
    // and is shown as it is. That makes four requests: 1, 2, 5 and 6.
    mine.add(nameOf("5"), "no picture");
    mine.addLink(nameOf("6"), "nowhere");
    mine.add(nameOf("7"), photo);
    const auto before = mine.now();

    SpriteFromUrl::setFolderBudget(3 * photo.size());
    for (const char* id : {"1", "2", "5", "6"}) showPhoto(profilePictureUrl(id));
    EXPECT_FALSE(showPhoto(profilePictureUrl("7"))->children().empty());
    EXPECT_EQ(downloads(), 4u);

    // The restart ends the scene that held the old layer, so the server, the layer and the budget
    // are set up anew. What is remembered across it is which files are the game's own: with 3 and
    // 4 added there are four for a budget of three, and 1 goes as the oldest.
    game.restart();
    server.attach();
    layer = newLayer();
    SpriteFromUrl::setFolderBudget(3 * photo.size());
    for (const char* id : {"3", "4"}) showPhoto(profilePictureUrl(id));
    EXPECT_THAT(mine.now(), testing::IsSupersetOf(before));
    for (const char* id : {"1", "2", "3", "4"}) {
        // The string_view makes this a comparison of characters; two const char* would compare as
        // addresses.
        EXPECT_EQ(std::filesystem::exists(files().writableFolder() / nameOf(id)), id != std::string_view("1"))
            << id;
    }
}

TEST_F(Pictures, APictureIsDecodedAwayFromTheStepThatGetsIt) {
    auto* sprite = layer->add(SpriteFromUrl::create(url, mask), screen().centre());
    auto* remote = layer->add(RemoteSprite::createWithURL(url, mask), {});
    game.step();
    // Two sprites with the same address that start together each send a request of their own.
    EXPECT_EQ(downloads(), 2u);
    EXPECT_TRUE(sprite->children().empty());
    EXPECT_EQ(remote->picture(), mask);
    game.step();
    EXPECT_FALSE(sprite->children().empty());
    EXPECT_EQ(remote->size(), Size(40, 10));

    // So is a kept file.
    layer->removeAllChildren();
    game.step();
    // With the sprites gone and the textures purged, the next sprite has just the file to read
    // from, and it too needs a step for the decoding.
    textures().purge();
    sprite = layer->add(SpriteFromUrl::create(url, mask), screen().centre());
    EXPECT_TRUE(sprite->children().empty());
    game.step();
    EXPECT_FALSE(sprite->children().empty());
    EXPECT_EQ(downloads(), 2u);
}

TEST_F(Pictures, ADownloadMayOutliveItsSpriteBeforeOrAfterItsReply) {
    for (const bool replyFirst : {false, true}) {
        layer->addChild(SpriteFromUrl::create(url, mask));
        layer->addChild(RemoteSprite::createWithURL(url, mask));
        // With this step the sprites die between the reply and its decoding, without it before the
        // reply. Either way the file must still be written in full.
        if (replyFirst) game.step();
        layer = newLayer();
        game.step();
        game.step();
        const std::string kept = files().writableFolder() / SpriteFromUrl::nameFromUrl(url);
        EXPECT_EQ(files().read(kept), photo);
        // Otherwise the second round would find the picture and download nothing.
        std::filesystem::remove(kept);
        textures().purge();
    }
}

TEST_F(Pictures, AnyUrlNamesAFileOfItsOwnInThePicturesFolder) {
    EXPECT_EQ(SpriteFromUrl::nameFromUrl("https://host:8/7/picture?a=b"), "httpshost87picture?a=b");
    const std::string longUrl = "http://host/" + std::string(300, 'a');
    std::set<std::string> names;
    // The two long addresses differ in their last character alone, so cutting names to a length
    // that a file system takes would make them collide. The explicit length of 3 keeps the zero
    // byte inside its string.
    for (const std::string& odd : std::initializer_list<std::string>{
             "/", "..", "../..", "a\nb", std::string("a\0b", 3), longUrl + "1", longUrl + "2"}) {
        const std::string name = SpriteFromUrl::nameFromUrl(odd);
        EXPECT_TRUE(names.insert(name).second);
        EXPECT_TRUE(files().write(name, "x"));
    }
}

TEST_F(Pictures, TheSpinnerLoopsThroughItsFrames) {
    std::string places;
    // Each frame's width is its number plus one, so the width on show tells which frame is up.
    for (int i = 0; i < 46; ++i) {
        places += fmt::format("<key>loader_{}.png</key><dict><key>width</key><integer>{}</integer></dict>", i,
                              i + 1);
    }
    files().write("LoadingAnim.plist", "<plist><dict>" + places + "</dict></plist>");
    files().write("LoadingAnim.png", photo);
    files().setSearchPaths({"IPADNormal", files().writableFolder()});

    auto* sprite = layer->add(SpriteFromUrl::create("", mask), {});
    sprite->addLoadingAnimation();
    // One loop is 46 frames of 0.02 s, or 0.92 s. The further 0.21 s end within frame 10, whose
    // width is 11; without looping the animation would have run out.
    game.run(0.92s + 0.21s);
    EXPECT_NEAR(sprite->children().at(0)->width(), 11, 1);
}

TEST_F(Pictures, ARemoteSpriteTriesFourTimesInASeries) {
    server.reply(ScriptedServer::pictures, "no picture");
    auto* sprite = layer->add(RemoteSprite::createWithURL(url, mask), {});
    game.run(0.5s);
    EXPECT_EQ(downloads(), 4u);
    // The first of these two requests is abandoned, and starts no series.
    sprite->reDownload();
    sprite->reDownload();
    game.run(0.5s);
    // Four before, one for the abandoned request, and four for the series of the second: 4 + 1 + 4
    // = 9.
    EXPECT_EQ(downloads(), 9u);
    EXPECT_EQ(sprite->picture(), mask);

    server.reply(ScriptedServer::pictures, photo);
    sprite->reDownload();
    game.step();
    game.step();
    EXPECT_EQ(sprite->size(), Size(40, 10));
    // A new sprite for a loaded address has the same texture at once, and the count below shows
    // that it sends no request.
    EXPECT_EQ(RemoteSprite::createWithURL(url, mask)->texture(), sprite->texture());
    game.step();
    EXPECT_EQ(downloads(), 10u);
}

TEST_F(Pictures, AnEffectOutlastsTheGlContext) {
    const std::string shader = game.folder / "yellow.fsh";
    // The temporary stream closes at the end of this statement, so the shader is complete on disk
    // before it is read.
    std::ofstream(shader) << "void main() { gl_FragColor = vec4(1.0, 1.0, 0.0, 1.0); }";
    const Ref effect = Effect::create(shader);
    ASSERT_TRUE(effect);
    Effect::create(shader);  // One that is gone by then must no longer listen.
    auto* sprite = layer->add(Sprite::create(mask), screen().centre());
    sprite->setProgram(effect->glProgramState);
    game.step();
    EXPECT_EQ(pixelAt(sprite, 0.5, 0.5), colors::yellow);

    // The programs of the old context are gone with it; yellow again means that the effect has
    // rebuilt its own for the sprite that still uses it.
    game.engine->recreateRenderer();
    EXPECT_EQ(pixelAt(sprite, 0.5, 0.5), colors::yellow);
}

}  // namespace
}  // namespace gorvel
