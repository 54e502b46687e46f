/*
 * Turns the asset sources into jobs, each with its output names, a fingerprint of its inputs and a
 * deferred function that makes the bytes. Planning reads and parses the sources; rendering, rig
 * compiling and sound mixing wait until a job's make is called. One planner handles each kind of
 * source, and planAssets runs them in parallel and gathers their jobs and failures.
 */
#include <algorithm>

#include "common/Parallel.h"
#include "common/Statement.h"
#include "engine/skeleton/SkeletonFile.h"
#include "pictures/Sheet.h"
#include "rigs/CompiledRig.h"
#include "sounds/Recipe.h"
#include "tree/Job.h"

namespace assets {
namespace {

using Planner = std::function<std::vector<Job>(const fs::path& source)>;

// The bytes are read now and kept in the job, so what it writes matches its fingerprint even if
// the file changes later. For a font, source is the list while file is the font itself.
Job copyJob(const fs::path& source, const fs::path& file, const std::string& output) {
    std::string bytes = readFile(file);
    return {source, {output}, fingerprintOf(bytes), [bytes] { return std::vector{bytes}; }};
}

std::vector<Job> planSheet(const fs::path& sheet) {
    std::vector<Job> jobs;
    for (const Drawing& drawing : readSheet(sheet)) {
        if (drawing.kind != Drawing::Kind::File) continue;
        // Hashing only this drawing's svg keeps its fingerprint unchanged when others in the sheet
        // are edited.
        jobs.push_back({sheet, {drawing.name}, fingerprintOf(drawing.svg), [drawing] {
                            return std::vector{drawing.render().toPng()};
                        }});
    }
    return jobs;
}

std::vector<Job> planRig(const fs::path& file) {
    const Rig rig = readRig(file);
    std::string inputs = engine::writeSkeleton(rig.skeleton) + std::to_string(rig.detail);
    for (const Drawing& part : rig.parts) inputs += part.svg;
    const auto make = [rig] {
        const auto [skeleton, atlas, page] = compileRig(rig);
        // Must stay in the order of the output names below: skeleton, atlas, page.
        return std::vector{engine::writeSkeleton(skeleton), engine::writeAtlas(atlas), page.toPng()};
    };
    return {{file,
             {rig.output + ".skel", rig.output + ".atlas", rig.output + ".png"},
             fingerprintOf(inputs),
             make}};
}

std::vector<Job> planSounds(const fs::path& file) {
    // Every recipe's fingerprint includes all the statements of its file, so editing one recipe
    // changes them all.
    std::string statements;
    for (Statement& line : readStatements(file)) {
        while (!line.atEnd()) statements += line.word("a word") + ' ';
    }
    std::vector<Job> jobs;
    for (const Recipe& recipe : readRecipes(file)) {
        std::string inputs = statements;
        for (const Recipe::Layer& layer : recipe.layers) {
            if (const Score* score = std::get_if<Score>(&layer.source)) {
                // A score counts by its content, its instruments file only by size, which avoids
                // reading it.
                inputs += readFile(score->file) + std::to_string(fs::file_size(score->instruments));
            }
        }
        jobs.push_back({file, {recipe.output}, fingerprintOf(inputs), [recipe] {
                            return std::vector{encodeMp3(mixDown(recipe))};
                        }});
    }
    return jobs;
}

std::vector<Job> planFonts(const fs::path& list) {
    std::vector<Job> jobs;
    for (Statement& line : readStatements(list)) {
        line.expect("font");
        const std::string output = line.word("the name that the game asks for");
        const fs::path font = beside(list, line.word("a font file"));
        line.expectEnd();
        // Throwing here drops the jobs of the whole list, not just this font.
        if (!fs::exists(font)) throw line.error(font.string() + " is not installed");
        jobs.push_back(copyJob(list, font, output));
    }
    return jobs;
}

}  // namespace

Plan planAssets(const fs::path& art, const fs::path& verbatim) {
    Plan plan;
    const auto add = [&plan](const std::vector<fs::path>& sources, const Planner& planner) {
        // Each task fills its own slot, so no lock is needed and jobs keep the order of their
        // sources. A failed source leaves its slot empty.
        std::vector<std::vector<Job>> jobs(sources.size());
        std::ranges::move(
            tryInParallel(sources.size(), [&](std::size_t i) { jobs[i] = planner(sources[i]); }),
            std::back_inserter(plan.failures));
        for (auto& some : jobs) std::ranges::move(some, std::back_inserter(plan.jobs));
    };
    // The slowest come first, so that every core stays busy to the end.
    add(filesBelow(art / "sounds", ".recipes"), planSounds);
    add(filesBelow(art / "rigs", ".rig"), planRig);
    add(filesBelow(art, ".svg"), planSheet);
    if (const fs::path fonts = art / "fonts.txt"; fs::exists(fonts)) add({fonts}, planFonts);
    // Outputs keep their path below the folder, with forward slashes: verbatim/a/b.txt becomes
    // a/b.txt.
    add(filesBelow(verbatim), [&](const fs::path& file) {
        return std::vector{copyJob(file, file, file.lexically_relative(verbatim).generic_string())};
    });
    return plan;
}

}  // namespace assets
