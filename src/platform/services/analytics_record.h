// One analytics entry and its JSON-lines form:
//   {"time":"2024-05-01T12:34:56.789Z","kind":"progression","status":"complete","text":"level 3"}
//   {"time":"2024-05-01T12:34:57.000Z","kind":"event","text":"settings_opened"}
// Time is UTC ISO-8601 with milliseconds. Text is escaped by the JSON writer; invalid UTF-8 is
// replaced by U+FFFD, so any input yields one valid line.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/services/analytics.h"

namespace zv {

enum class AnalyticsKind { Progression, Event };

struct AnalyticsRecord {
  std::chrono::system_clock::time_point time;
  AnalyticsKind kind = AnalyticsKind::Event;
  ProgressionStatus status = ProgressionStatus::Undefined;  // progression only
  std::string text;
};

std::string_view ProgressionStatusName(ProgressionStatus status);  // "start", "complete", ...

// "YYYY-MM-DDTHH:MM:SS.mmmZ"
std::string FormatIsoUtc(std::chrono::system_clock::time_point time);

// The record as one JSON object followed by '\n'.
std::string FormatAnalyticsLine(const AnalyticsRecord& record);

}  // namespace zv
