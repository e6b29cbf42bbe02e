// Logging for the whole runtime: one line per call to stderr, prefixed "zorvex: " and the level.
// Thread-safe (lines from different threads never interleave); line breaks inside a message
// become spaces. Arguments are streamed with operator<<, so LogInfo("loaded ", count, " clips")
// works for strings and numbers.
#pragma once

#include <sstream>
#include <string_view>

namespace zv {

enum class LogLevel { Info, Warning, Error };

// Writes "zorvex: <level>: <message>\n" to stderr in a single write.
void LogLine(LogLevel level, std::string_view message);

template <class... Args>
std::string LogConcat(const Args&... args) {
  std::ostringstream stream;
  (stream << ... << args);
  return stream.str();
}

template <class... Args>
void LogInfo(const Args&... args) {
  LogLine(LogLevel::Info, LogConcat(args...));
}

template <class... Args>
void LogWarning(const Args&... args) {
  LogLine(LogLevel::Warning, LogConcat(args...));
}

template <class... Args>
void LogError(const Args&... args) {
  LogLine(LogLevel::Error, LogConcat(args...));
}

}  // namespace zv
