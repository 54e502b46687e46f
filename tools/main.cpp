/*
 * Offers the asset tools as subcommands of one program. Each add function binds a subcommand's
 * options to the shared Arguments and gives it a callback that does the work. CLI11 fills in the
 * fields and runs the callback during parsing, so nothing is left to do after it. Bad arguments
 * are reported by CLI11, and errors from the work itself reach the handler at the end of main,
 * which prints them and returns 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "pictures/ContactSheet.h"
#include "rigs/FilmStrip.h"
#include "tree/AssetTree.h"
#include "tree/Gallery.h"

namespace {

using namespace assets;

// Shared by the subcommands, which is possible because a run accepts just one of them. The
// callbacks keep a reference, so this must outlive the parsing.
struct Arguments {
    std::string source, target, verbatim;
    std::vector<std::string> files;
    StripOptions strip;
};

void addBuild(CLI::App& app, Arguments& given) {
    CLI::App* command = app.add_subcommand("build", "Bring the asset tree up to date");
    command->add_option("art", given.source, "The folder of sources")
        ->required()
        ->check(CLI::ExistingDirectory);
    command->add_option("tree", given.target, "The folder to fill")->required();
    command->add_option("--copy", given.verbatim, "A folder of files that are shipped as written");
    command->callback([&given] {
        // /proc/self/exe is Linux's link to the running program, so the fingerprint is taken from
        // this tool's own bytes and not only from the sources.
        const TreeChanges changes = updateTree(planAssets(given.source, given.verbatim), given.target,
                                               fingerprintOf(readFile("/proc/self/exe")));
        fmt::print("Assets: {} written, {} up to date, {} removed\n", changes.written, changes.kept,
                   changes.removed);
    });
}

void addSheet(CLI::App& app, Arguments& given) {
    CLI::App* command = app.add_subcommand("sheet", "Draw a contact sheet");
    // At least two names, one sheet and the PNG, with no upper limit.
    command->add_option("files", given.files, "One or more sheets, then the PNG to write")
        ->required()
        ->expected(2, -1);
    command->callback([&given] {
        const fs::path png = given.files.back();
        // Without this, leaving out the PNG would overwrite the last sheet. CLI11 reports a
        // ValidationError like any other bad argument.
        if (png.extension() != ".png") throw CLI::ValidationError("The last file is the PNG to write");
        writeFile(png, contactSheet({given.files.begin(), given.files.end() - 1}).toPng());
    });
}

void addStrip(CLI::App& app, Arguments& given) {
    CLI::App* command = app.add_subcommand("strip", "Draw a film strip of each animation of a rig");
    command->add_option("rig", given.source, "The rig")->required();
    command->add_option("png", given.target, "The PNG to write")->required();
    // Each -a takes a single value, so it does not swallow the rig and PNG names that follow.
    command->add_option("-a,--animation", given.strip.only, "Only animations whose names hold this text")
        ->allow_extra_args(false);
    command->add_option("-n,--frames", given.strip.frames, "Frames in each strip")->check(CLI::Range(1, 64));
    command->callback(
        [&given] { writeFile(given.target, filmStrip(readRig(given.source), given.strip).toPng()); });
}

void addGallery(CLI::App& app, Arguments& given) {
    CLI::App* command = app.add_subcommand("gallery", "Draw every contact sheet and film strip");
    command->add_option("art", given.source, "The folder of sources")
        ->required()
        ->check(CLI::ExistingDirectory);
    command->add_option("folder", given.target, "The folder to fill")->required();
    command->callback([&given] { writeGallery(given.source, given.target); });
}

}  // namespace

// Fontconfig never frees its configuration, which would fail the assets of a sanitizer build.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this function up by name, hence the C linkage and the place outside the
    // unnamed namespace.
    return "leak:libfontconfig";
}

int main(int argc, char** argv) try {
    CLI::App app("Compiles Gorvel's pictures, rigs and sounds.");
    app.require_subcommand(1);
    Arguments given;
    addBuild(app, given);
    addSheet(app, given);
    addStrip(app, given);
    addGallery(app, given);
    // The macro returns from main by itself when parsing stops early, for a bad argument or for
    // --help.
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
