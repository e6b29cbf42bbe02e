/*
 * Formats an analytics record as one line of JSON, using the helpers here for the timestamp and
 * the status name.
 */
#include "platform/services/analytics_record.h"

#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

namespace zv {

std::string_view ProgressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "start";
    case ProgressionStatus::Complete: return "complete";
    case ProgressionStatus::Fail: return "fail";
    case ProgressionStatus::Undefined: break;
  }
  return "undefined";
}

std::string FormatIsoUtc(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  const auto sinceEpoch = time.time_since_epoch();
  // floor rounds down for times before 1970 too, which keeps millis in 0..999: -0.5 s becomes
  // second -1 plus 500 ms, where truncation would give -500 ms.
  const auto wholeSeconds = floor<seconds>(sinceEpoch);
  const auto millis = duration_cast<milliseconds>(sinceEpoch - wholeSeconds).count();
  const std::time_t seconds = static_cast<std::time_t>(wholeSeconds.count());
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                static_cast<int>(millis));
  return buffer;
}

std::string FormatAnalyticsLine(const AnalyticsRecord& record) {
  // The ordered variant writes keys in insertion order, so time comes first.
  nlohmann::ordered_json line;
  line["time"] = FormatIsoUtc(record.time);
  if (record.kind == AnalyticsKind::Progression) {
    line["kind"] = "progression";
    line["status"] = ProgressionStatusName(record.status);
  } else {
    line["kind"] = "event";
  }
  line["text"] = record.text;
  // Indent -1 gives compact output and newlines inside the text are escaped, so the one appended
  // below is the only line break. The default error handler would throw on invalid UTF-8.
  std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  text += '\n';
  return text;
}

}  // namespace zv
