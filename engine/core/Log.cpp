/*
 * Turns a format and its arguments into one line for the current sink or standard error. Both
 * detail functions go through write(), which formats first and then takes the lock that
 * setLogSink() also takes. The sink is called under that lock, so one that logs would lock it
 * twice.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace engine {
namespace {

struct Logger {
    std::mutex mutex;
    LogSink sink;
    std::set<std::string, std::less<>> loggedOnce;
};

// Never destroyed, so that the destructors of other statics may still log.
Logger& logger() {
    static auto* instance = new Logger;
    return *instance;
}

enum class Repeats { keep, drop };

void write(LogLevel level, Repeats repeats, fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer buffer;
    fmt::vformat_to(std::back_inserter(buffer), format, args);
    const std::string_view line(buffer.data(), buffer.size());

    Logger& log = logger();
    const std::lock_guard lock(log.mutex);
    if (repeats == Repeats::drop) {
        // The finished text is compared, not the format: "missing {}" logged for a and then for b
        // gives two lines.
        if (log.loggedOnce.contains(line)) return;
        log.loggedOnce.emplace(line);
    }
    if (log.sink) {
        log.sink(level, line);
    } else {
        // The buffer has no terminating null, hence the explicit length.
        std::fprintf(stderr, "%s%.*s\n", level == LogLevel::error ? "error: " : "",
                     static_cast<int>(line.size()), line.data());
    }
}

}  // namespace

LogSink setLogSink(LogSink sink) {
    Logger& log = logger();
    const std::lock_guard lock(log.mutex);
    log.loggedOnce.clear();
    // The old sink moves out to the caller, so it is destroyed only after the lock is released.
    return std::exchange(log.sink, std::move(sink));
}

void detail::log(LogLevel level, fmt::string_view format, fmt::format_args args) {
    write(level, Repeats::keep, format, args);
}

void detail::logOnce(LogLevel level, fmt::string_view format, fmt::format_args args) {
    write(level, Repeats::drop, format, args);
}

}  // namespace engine
