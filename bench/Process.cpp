/*
 * Takes the benchmarks' raw measurements: elapsed time, quantiles, and the memory of this process
 * or of a forked child.
 */
#include "Process.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace gorvel::bench {

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double quantile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    // The index is rounded down: the median of 600 values is number 299 of the sorted list,
    // counted from 0.
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

double residentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    // The first two fields count pages, not bytes.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

double inChildProcess(const std::function<void()>& work) {
    // Text still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        work();
        // _exit does not flush these buffers itself.
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || status != 0) {
        std::fputs("A measurement failed.\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    // Linux gives the peak in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace gorvel::bench
