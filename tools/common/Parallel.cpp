/*
 * Spreads numbered pieces of work over threads that draw from one shared counter, then boils their
 * failures down to a list that can be thrown as a single error.
 */
#include "common/Parallel.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <stdexcept>
#include <thread>

namespace assets {

std::vector<std::string> tryInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::string> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto takeWork = [&] {
        // The atomic increment gives each index to one thread only, so `work` and failures[i] need
        // no lock here.
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (const std::exception& error) {
                failures[i] = error.what();
            }
        }
    };
    std::vector<std::jthread> workers;
    // hardware_concurrency() may answer 0 when it cannot tell.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    while (workers.size() < std::min(cores, count)) workers.emplace_back(takeWork);
    // Destroying a jthread joins it; `failures` must not be read before this.
    workers.clear();

    // Starting with "" also drops the slots of work that succeeded: {"", "a", "", "a"} becomes
    // {"a"}.
    std::set<std::string> seen{""};
    std::erase_if(failures, [&](const std::string& failure) { return !seen.insert(failure).second; });
    return failures;
}

void throwIfAny(const std::vector<std::string>& failures) {
    if (!failures.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(failures, "\n")));
}

}  // namespace assets
