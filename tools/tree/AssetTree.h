#pragma once

#include "tree/Job.h"

namespace assets {

struct TreeChanges {
    int written = 0, kept = 0, removed = 0;
};

// Brings a folder up to date with a plan: runs the jobs whose fingerprints differ from the ones
// noted there last time, and removes the files that it once made and no job makes now.
// Whatever can be made is made; then every failure is thrown in one error.
TreeChanges updateTree(const Plan& plan, const fs::path& folder, std::size_t compilerFingerprint);

}  // namespace assets
