#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

// Diagnostics, one line a call, from any thread. Lines go to standard error unless a sink is set.
namespace engine {

enum class LogLevel { info, error };

// Called for one line at a time, on the thread that logged it. A sink must not log.
using LogSink = std::function<void(LogLevel level, std::string_view line)>;

// Returns the sink that it replaces; an empty sink stands for standard error.
// The new sink has seen nothing yet, so logErrorOnce starts afresh.
LogSink setLogSink(LogSink sink);

namespace detail {
void log(LogLevel level, fmt::string_view format, fmt::format_args args);
void logOnce(LogLevel level, fmt::string_view format, fmt::format_args args);
}  // namespace detail

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    detail::log(LogLevel::info, format, fmt::make_format_args(args...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    detail::log(LogLevel::error, format, fmt::make_format_args(args...));
}

// For faults that would come up again on every frame: the same line is logged only the first time.
template <class... Args>
void logErrorOnce(fmt::format_string<Args...> format, Args&&... args) {
    detail::logOnce(LogLevel::error, format, fmt::make_format_args(args...));
}

}  // namespace engine
