/*
 * Turns a progression or event call into a timestamped record and appends its formatted line to
 * the file within the same call, so no entry waits in memory.
 */
#include "platform/services/json_lines_analytics.h"

#include <string>
#include <utility>

#include "platform/services/file_append.h"
#include "platform/services/log.h"

namespace zv {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path path) : path_(std::move(path)) {}

void JsonLinesAnalytics::LogProgression(ProgressionStatus status, std::string_view text) {
  Write({std::chrono::system_clock::now(), AnalyticsKind::Progression, status, std::string(text)});
}

void JsonLinesAnalytics::LogEvent(std::string_view name) {
  Write({std::chrono::system_clock::now(), AnalyticsKind::Event, ProgressionStatus::Undefined,
         std::string(name)});
}

void JsonLinesAnalytics::Write(const AnalyticsRecord& record) {
  std::string error;
  if (AppendToFile(path_, FormatAnalyticsLine(record), error)) {
    failing_ = false;
    return;
  }
  // failing_ holds the outcome of the last write: two failures in a row give one warning, and a
  // success in between re-arms it.
  if (!failing_) LogWarning("analytics: ", error, " (further failures are not logged)");
  failing_ = true;
}

}  // namespace zv
