#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace assets {

// Runs work(0) to work(count - 1) on every core. One failure does not stop the others:
// the result is what each of them threw, in order and without repeats.
std::vector<std::string> tryInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

// Throws one error that lists the failures, if there are any.
void throwIfAny(const std::vector<std::string>& failures);

}  // namespace assets
