/*
 * Keeps one process-wide logger state behind a mutex. Each line, level change and sink change
 * takes the same lock, so lines from different threads do not mix. A line must pass the level test
 * first, then goes to the sink or, without one, to stderr.
 */
#include "base/log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace velnora {
namespace {

struct LoggerState {
    std::mutex mutex;
    LogLevel minimum = LogLevel::Info;
    LogSink sink;
};

LoggerState& State() {
    // Built on first use, so logging also works from other files' static initialisers.
    static LoggerState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log(LogLevel level, std::string_view message) {
    LoggerState& state = State();
    std::lock_guard lock(state.mutex);
    if (level < state.minimum) return;
    if (state.sink) {
        // The lock is held here and is not recursive: a sink must not call back into the logger.
        state.sink(level, message);
        return;
    }
    std::string line = "velnora: ";
    line += LogLevelName(level);
    line += ": ";
    line += message;
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

void SetLogLevel(LogLevel minimum) {
    LoggerState& state = State();
    std::lock_guard lock(state.mutex);
    state.minimum = minimum;
}

LogLevel CurrentLogLevel() {
    LoggerState& state = State();
    std::lock_guard lock(state.mutex);
    return state.minimum;
}

LogSink SetLogSink(LogSink sink) {
    LoggerState& state = State();
    std::lock_guard lock(state.mutex);
    return std::exchange(state.sink, std::move(sink));
}

}  // namespace velnora
