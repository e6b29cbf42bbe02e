#include "platform/services/log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace zv {
namespace {

std::string_view LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

}  // namespace

void LogLine(LogLevel level, std::string_view message) {
  static std::mutex mutex;
  std::string line = "zorvex: ";
  line += LevelName(level);
  line += ": ";
  // One call, one line: line breaks (from file names, SQLite reports...) become spaces.
  for (char c : message) line += (c == '\n' || c == '\r') ? ' ' : c;
  line += '\n';
  std::lock_guard lock(mutex);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace zv
