#include <fmt/core.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Classes/app/GVApplication.h"
#include "desktop/MainLoop.h"
#include "sandbox/Sandbox.h"

namespace gorvel {

namespace {

namespace fs = std::filesystem;

constexpr int usageError = 2;

struct Options {
    std::optional<engine::Size> size;
    // The usual place when none is named.
    std::optional<fs::path> dataFolder;
    bool offline = false;
};

int fail(std::string_view reason, int status = EXIT_FAILURE) {
    fmt::print(stderr, "gorvel: {}\n", reason);
    return status;
}

// The window may have any shape, the game keeps to its own frame within it; but a frame 320 pixels
// wide or less would be given pictures at another scale than the only one that there is.
engine::Size parseSize(const std::string& text) {
    std::istringstream stream(text);
    int width = 0;
    int height = 0;
    char times = 0;
    stream >> width >> times >> height;
    const bool fits = width <= 8192 && height > 0 && height <= 8192 &&
                      GVApplication::frameWithin({width, height}).width > GVApplication::smallFrameSize.width;
    if (!stream || !stream.eof() || times != 'x' || !fits) {
        throw CLI::ValidationError("--size",
                                   "wants a WIDTHxHEIGHT from 321x428 to 8192x8192, such as 768x1212");
    }
    return {width, height};
}

fs::path defaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
        return fs::path(data) / "gorvel";
    }
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) / ".local/share/gorvel" : fs::path();
}

// The base folder of the usual place may be missing on a new account, and is then made as the XDG
// rules ask: for its owner alone. A folder that is there already stays as it is.
void makeMissingFolders(const fs::path& folder) {
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        mkdir(made.c_str(), S_IRWXU);
    }
}

// Beside the executable in a build, or under the prefix that it was installed to.
std::optional<fs::path> findAssetRoot() {
    std::error_code ignored;
    const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    for (const fs::path& root : {folder / "Resources", folder.parent_path() / "share/gorvel/Resources"}) {
        if (fs::is_directory(root, ignored)) return root;
    }
    return std::nullopt;
}

int play(const Options& options) {
    const auto assetRoot = findAssetRoot();
    if (!assetRoot) return fail("cannot find the Resources folder beside the program");
    const fs::path dataFolder = options.dataFolder.value_or(defaultDataFolder());
    if (dataFolder.empty()) return fail("HOME is not set; name a folder with --data-dir");

    GVApplication application;
    const auto [window, windowError] = Window::open(
        {.frameSize = options.size ? GVApplication::frameWithin(*options.size) : GVApplication::designSize,
         .windowSize = options.size,
         .fitToDisplay = !options.size,
         .context = application.initGLContextAttrs()});
    if (!window) return fail(windowError);

    // Nothing is written before the game has a window to be played in.
    if (!options.dataFolder) makeMissingFolders(dataFolder.parent_path());
    const auto [store, storeError] = engine::KeyValueStore::open(dataFolder);
    if (!store) return fail(storeError);

    engine::Files files(*assetRoot, dataFolder / "pictures");
    const auto world = engine::realWorld();
    const auto audio = engine::openAudio(files);
    engine::Engine engine({*window, *world, files, *store, *audio});
    const Sandbox sandbox(dataFolder, !options.offline);

    bool launched = false;
    engine.frame([&] { launched = application.applicationDidFinishLaunching(); });
    if (!launched) return fail("the game could not be started");
    if (auto icon = engine::decodeImage(files.read("icon.png").value_or("")))
        window->setIcon(std::move(*icon));
    if (store->replacedDamagedFile()) {
        window->showMessageBox("Gorvel",
                               "Your saved game was damaged. It has been kept aside, and a new one started.");
    }
    MainLoop(*window, engine, application).run();
    return store->flush() ? EXIT_SUCCESS : fail("the latest progress could not be saved");
}

int run(int argc, char** argv) {
    Options options;
    CLI::App flags("Gorvel: sort the waste before it reaches the wrong bin.", "gorvel");
    flags.set_version_flag("--version", "Gorvel " GORVEL_VERSION);
    flags
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = parseSize(text); },
            "Size of the window; by default it fits the display")
        ->type_name("WxH");
    flags
        .add_option_function<std::string>(
            "--data-dir", [&](const std::string& folder) { options.dataFolder = folder; },
            "Folder of the saved game")
        ->type_name("DIR");
    flags.add_flag("--offline", options.offline, "Play as a device with no network");
    try {
        flags.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return flags.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return fail(error.what(), usageError);
    }
    return play(options);
}

}  // namespace

}  // namespace gorvel

int main(int argc, char** argv) {
    return gorvel::run(argc, argv);
}
