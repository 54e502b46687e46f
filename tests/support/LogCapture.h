#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

// Collects what is logged during its scope, in place of printing it.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::error ? errors : infos).emplace_back(line);
        });
    }
    ~LogCapture() { engine::setLogSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> infos;
    std::vector<std::string> errors;

private:
    engine::LogSink previous_;
};
