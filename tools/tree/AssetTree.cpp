/*
 * Makes the files of a plan that are out of date, and remembers in a stamp file what each was made
 * from. Jobs are first claimed and compared with the stamps, then stale files are removed, and the
 * due jobs run in parallel. Stamps are saved before and after the work, and failures are gathered
 * along the way and thrown at the end, once the finished work has been noted.
 */
#include "tree/AssetTree.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>

#include "common/Parallel.h"
#include "common/SourceError.h"

namespace assets {
namespace {

using Stamps = std::map<std::string, std::size_t>;

constexpr std::string_view stampFile = ".stamps";
// Also the value that the map gives a name it has not seen, so new outputs and interrupted ones
// look alike.
constexpr std::size_t unfinished = 0;

bool staysInside(const fs::path& name) {
    // Any ".." part is refused, even in "a/../b", which would end up inside.
    return name.has_filename() && name.is_relative() && std::ranges::count(name, "..") == 0;
}

Stamps readStamps(const fs::path& folder) {
    Stamps stamps;
    std::ifstream in(folder / stampFile);
    std::size_t stamp = 0;
    for (std::string name; in >> stamp && in.ignore() && std::getline(in, name);) {
        // These names may later be deleted, so one that leads outside the folder is dropped here.
        if (staysInside(name)) stamps[name] = stamp;
    }
    return stamps;
}

void writeStamps(const fs::path& folder, const Stamps& stamps) {
    std::string text;
    for (const auto& [name, stamp] : stamps) text += fmt::format("{} {}\n", stamp, name);
    writeFile(folder / stampFile, text);
}

// Notes the job as the maker of its outputs, or says why it cannot be.
bool claimOutputs(const Job& job, std::map<std::string, fs::path>& makers,
                  std::vector<std::string>& failures) {
    const auto refuse = [&](const std::string& reason) {
        failures.emplace_back(SourceError(job.source, reason).what());
        return false;
    };
    for (const std::string& output : job.outputs) {
        if (!staysInside(output)) {
            return refuse(fmt::format("\"{}\" is no file inside the asset tree", output));
        }
        // The first job to name an output keeps it; emplace leaves that entry alone and yields it
        // for the message.
        const auto [maker, isFirst] = makers.emplace(output, job.source);
        if (!isFirst) return refuse(fmt::format("\"{}\" is also made by {}", output, maker->second.string()));
    }
    return true;
}

}  // namespace

TreeChanges updateTree(const Plan& plan, const fs::path& folder, std::size_t compilerFingerprint) {
    // Mixes in the compiler's fingerprint, so that a change to it makes the existing stamps differ
    // and the jobs due again.
    const auto stampOf = [&](const Job& job) { return job.fingerprint ^ compilerFingerprint; };
    TreeChanges changes;
    Stamps stamps = readStamps(folder);
    std::vector<std::string> failures = plan.failures;
    std::map<std::string, fs::path> makers;
    std::vector<const Job*> due;
    for (const Job& job : plan.jobs) {
        if (!claimOutputs(job, makers, failures)) continue;
        const bool fresh = std::ranges::all_of(job.outputs, [&](const std::string& output) {
            return stamps[output] == stampOf(job) && fs::exists(folder / output);
        });
        (fresh ? changes.kept : changes.written) += static_cast<int>(job.outputs.size());
        if (fresh) continue;
        // Points into the plan's own list, which must stay unchanged until the jobs have run.
        due.push_back(&job);
        for (const std::string& output : job.outputs) stamps[output] = unfinished;
    }

    // A source that could not be read still owns the files that it made before.
    if (failures.empty()) {
        changes.removed = static_cast<int>(std::erase_if(stamps, [&](const auto& stamp) {
            if (makers.contains(stamp.first)) return false;
            fs::remove(folder / stamp.first);
            return true;
        }));
    }

    // Noted before the work as well, so that an interrupted run leaves no half-written file marked fresh.
    writeStamps(folder, stamps);
    std::mutex stamping;
    const auto run = [&](std::size_t index) {
        const Job& job = *due[index];
        const std::vector<std::string> files = job.make();
        for (std::size_t i = 0; i < files.size(); ++i) writeFile(folder / job.outputs[i], files[i]);
        // Only the stamps are shared between jobs, so making and writing go on without the lock. A
        // job is stamped after its last file is written; if it throws before that, its outputs
        // stay unfinished and are due next time.
        const std::scoped_lock lock(stamping);
        for (const std::string& output : job.outputs) stamps[output] = stampOf(job);
    };
    std::ranges::move(tryInParallel(due.size(), run), std::back_inserter(failures));
    writeStamps(folder, stamps);

    throwIfAny(failures);
    return changes;
}

}  // namespace assets
