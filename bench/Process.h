// Measuring this process and others.
#pragma once

#include <functional>
#include <vector>

namespace gorvel::bench {

double millisecondsOf(const std::function<void()>& work);
// The value below which this share of the values lie.
double quantile(std::vector<double> values, double share);

double residentMegabytes();

// Runs the work in a process of its own, and gives that process's peak memory in megabytes. The
// benchmark ends if it fails.
double inChildProcess(const std::function<void()>& work);

}  // namespace gorvel::bench
