// Measures the real game on the software renderer, and prints one "name value" line for each figure.
// What lies behind the figures goes to standard error.
#include <unistd.h>

#include <numeric>

#include "Classes/app/GVDataManager.h"
#include "Classes/app/GVUIButton.h"
#include "Classes/app/SpriteFromUrl.h"
#include "Classes/app/Urls.h"
#include "Classes/map/GVLevelSelectionScene.h"
#include "Process.h"
#include "Tour.h"
#include "driver/Online.h"
#include "driver/ScriptedServer.h"
#include "support/Jpeg.h"

namespace gorvel::bench {

namespace {

void report(std::string_view name, double value) {
    fmt::print("{} {:.2f}\n", name, value);
}

// The median frame of one blended sprite that fills the screen.
double referenceFrameMilliseconds() {
    Stage stage;
    Image image(768, 1212);
    for (Color& pixel : image.pixels)
        pixel = {static_cast<std::uint8_t>(world().random() % 128), 60, 90, 128};
    director().overlay().add(Sprite::create(Texture::create(std::move(image))), screen().centre());
    std::vector<double> frames(600);
    for (double& frame : frames) frame = timeFrame(stage, [&] { stage.step(); });
    return quantile(frames, 0.5);
}

void measureFrames() {
    const double reference = referenceFrameMilliseconds();
    Tour tour;
    tour.walk();

    double worstFrame = 0;
    for (const auto& [screen, frames] : tour.frames) {
        fmt::print(stderr, "  {:14} median {:5.1f} ms, 99th percentile {:5.1f} ms\n", screen,
                   quantile(frames, 0.5), quantile(frames, 0.99));
        worstFrame = std::max(worstFrame, quantile(frames, 0.99));
    }
    double slowestChange = 0;
    for (const auto& [screen, milliseconds] : tour.sceneChanges) {
        fmt::print(stderr, "  change: {:16} {:5.1f} ms\n", screen, milliseconds);
        slowestChange = std::max(slowestChange, milliseconds);
    }
    fmt::print(stderr, "  one sprite     median {:5.1f} ms\n", reference);
    report("match_frame_ratio", quantile(tour.frames["busy match"], 0.5) / reference);
    report("map_frame_ratio", quantile(tour.frames["scrolling map"], 0.5) / reference);
    report("worst_frame_ms", worstFrame);
    report("scene_change_ms", slowestChange);
}

void measureLogic() {
    Game game;
    skipLessons();
    startLevel(game, levelCount - 1);
    const double start = game.world.time;
    const double milliseconds =
        millisecondsOf([&] { TestPlayer(game).playUntil([] { return matchLayer().isOver; }, 300s); });
    report("logic_speedup", (game.world.time - start) * 1000 / milliseconds);
}

void runToFirstFrame(const char* program, const std::filesystem::path& dataFolder) {
    setenv("LD_PRELOAD", EXIT_ON_FIRST_FRAME, 1);
    execl(program, program, "--size", "768x1212", "--data-dir", dataFolder.c_str(), nullptr);
    std::abort();
}

void measureLaunch() {
    const TempDir folder;
    const auto launch = [&](const char* program) {
        return millisecondsOf([&] { inChildProcess([&] { runToFirstFrame(program, folder.path()); }); });
    };
    std::vector<double> bare;
    std::vector<double> game;
    for (int i = 0; i < 15; ++i) {
        bare.push_back(launch(BARE_WINDOW));
        game.push_back(launch(GAME));
    }
    fmt::print(stderr, "  first frame: {:.0f} ms, bare {:.0f} ms\n", quantile(game, 0.5),
               quantile(bare, 0.5));
    report("first_frame_ratio", quantile(game, 0.5) / quantile(bare, 0.5));
}

// The tour itself only notes its sounds, so a real player holds them all meanwhile.
void tourWithSound() {
    Tour tour(6);
    const auto player = openAudio(files());
    player->playMusic("Sounds/bg main.mp3");
    for (const auto& entry :
         std::filesystem::directory_iterator(files().fullPath("Sounds/1.mp3").parent_path())) {
        if (!entry.path().filename().string().starts_with("bg "))
            player->preloadEffect(entry.path().string());
    }
    tour.walk();
}

void measureMemory() {
    const double bare = inChildProcess([] { runToFirstFrame(BARE_WINDOW, {}); });
    fmt::print(stderr, "  bare window: {:.0f} MB\n", bare);
    report("memory_over_bare_mb", inChildProcess(tourWithSound) - bare);
}

// A run that is lost is followed by another.
void measureSoak() {
    Game game;
    skipLessons();
    startRun(game, GameMode::endless);
    TestPlayer player(game);
    const auto playAnHour = [&] {
        for (int second = 0; second < 3600; ++second) {
            if (player.playUntil([] { return saved().get(keys::reviveUsed); }, 1s))
                startRun(game, GameMode::endless);
            timeFrame(game, [] {});
            game.log.clear();
            game.audio->effects.clear();
        }
        return residentMegabytes();
    };
    const double afterFirstHour = playAnHour();
    playAnHour();
    report("soak_growth_mb", playAnHour() - afterFirstHour);
}

// A level's friends' scores, as a game server may send them: as many as fit in a reply. The time runs
// from the tap on the level to the drawn frame that shows the first of their cards.
void measureFriendsFlood() {
    constexpr int friendCount = 60'000;
    constexpr std::string_view card = "GameScene/levelDescription/friends_profile_box.png";
    Game game;
    ScriptedServer server;
    server.reply("user.getFriendsLevelScore", friendsFlood(friendCount));
    server.reply(ScriptedServer::pictures, "", 404);
    saved().set(keys::gameRated, true);
    logIn(game);
    saved().set(keys::firstSyncDue, false);
    game.openMenu();
    hub().gameMode = GameMode::level;
    game.inFrame([] { director().replaceScene(GVLevelSelectionScene::createScene()); });
    game.run(2s);
    const auto* map = game.the<GVLevelSelectionScene>();
    if (!map) return ADD_FAILURE() << "No map";
    // After the start's refresh of the friend list, which brings the sample account's own.
    saved().set(keys::friendIds, friendIdList(500));

    game.press(screenCentre(*map->levelButtons[0]));
    double milliseconds = timeFrame(game, [&] { game.lift(); });
    double longestFrame = milliseconds;
    for (int frame = 0; frame < 600 && !game.shows(card); ++frame) {
        const double step = timeFrame(game, [&] { game.step(); });
        milliseconds += step;
        longestFrame = std::max(longestFrame, step);
    }
    fmt::print(stderr, "  {} cards shown of {} friends, longest frame {:.0f} ms, {:.0f} MB resident\n",
               game.findAll(card).size(), friendCount, longestFrame, residentMegabytes());
    report("friends_flood_ms", milliseconds);
}

// A friend's picture that a pictures server has padded with empty scans, a megabyte of them. The time
// runs from the frame that gets the reply to the one that hears what came of it, frame after frame
// without a pause; the longest of them is set beside the median of those before the sprite came.
void measureHostilePicture() {
    Game game;
    ScriptedServer server;
    server.reply(ScriptedServer::pictures, withScans(progressiveJpeg(1024), 100'000));
    constexpr std::string_view mask = "GameScene/levelDescription/friends_photo_mask.png";
    director().overlay().add(Sprite::create(mask), screen().centre());  // Drawn from the first.
    std::vector<double> before(60);
    for (double& frame : before) frame = timeFrame(game, [&] { game.step(); });
    const auto* sprite =
        director().overlay().add(SpriteFromUrl::create(profilePictureUrl("7"), mask), screen().centre());
    game.engine->http.waitUntilIdle(20s);

    std::vector<double> frames;
    do {
        frames.push_back(timeFrame(game, [&] {
            game.world.time += stepSeconds;
            game.engine->step();
        }));
    } while (!game.engine->workers.idle());
    const double longestFrame = std::ranges::max(frames);
    fmt::print(stderr,
               "  1024 square with 100,000 empty scans {} after {} frames, longest {:.1f} ms, median "
               "{:.1f} ms before\n",
               sprite->children().empty() ? "refused" : "shown", frames.size(), longestFrame,
               quantile(before, 0.5));
    report("hostile_picture_ms", std::accumulate(frames.begin(), frames.end(), 0.0));
    report("hostile_picture_frame_ms", longestFrame);
}

}  // namespace

}  // namespace gorvel::bench

int main(int argc, char** argv) {
    using namespace gorvel::bench;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);

    const std::pair<std::string_view, void (*)()> groups[] = {
        {"frames", measureFrames},         {"logic", measureLogic}, {"launch", measureLaunch},
        {"memory", measureMemory},         {"soak", measureSoak},   {"friends", measureFriendsFlood},
        {"picture", measureHostilePicture}};
    for (const auto& [name, measure] : groups) {
        if (argc == 1 || std::find(argv + 1, argv + argc, name) != argv + argc) inChildProcess(measure);
    }
}
