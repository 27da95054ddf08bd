#pragma once
#include <functional>
#include <string_view>

namespace velnora {

// One small logger for tools, backends and content loading. Lines go to stderr as
// "velnora: <level>: <message>" unless a sink is installed (tests capture them that way).
enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void Log(LogLevel level, std::string_view message);
inline void LogDebug(std::string_view message) { Log(LogLevel::Debug, message); }
inline void LogInfo(std::string_view message) { Log(LogLevel::Info, message); }
inline void LogWarning(std::string_view message) { Log(LogLevel::Warning, message); }
inline void LogError(std::string_view message) { Log(LogLevel::Error, message); }

// Lines below this level are dropped (Info by default).
void SetLogLevel(LogLevel minimum);
LogLevel CurrentLogLevel();

// Replaces where lines go; an empty sink restores stderr. Returns the previous sink.
LogSink SetLogSink(LogSink sink);

std::string_view LogLevelName(LogLevel level);

}  // namespace velnora
