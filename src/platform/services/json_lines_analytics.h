// JsonLinesAnalytics: IAnalytics that appends every entry as one JSON line (see
// analytics_record.h) to a local file, typically DataDir/analytics.jsonl. Entries are written at
// once, before or after Initialize(), which only marks the service ready. A file error is logged
// once (until writing works again) and otherwise swallowed. Main thread only.
#pragma once

#include <filesystem>

#include "platform/services/analytics.h"
#include "platform/services/analytics_record.h"

namespace zv {

class JsonLinesAnalytics final : public IAnalytics {
 public:
  explicit JsonLinesAnalytics(std::filesystem::path path);

  void Initialize() override { initialized_ = true; }
  bool IsInitialized() const override { return initialized_; }
  void LogProgression(ProgressionStatus status, std::string_view text) override;
  void LogEvent(std::string_view name) override;

  const std::filesystem::path& Path() const { return path_; }

 private:
  void Write(const AnalyticsRecord& record);

  std::filesystem::path path_;
  bool initialized_ = false;
  bool failing_ = false;
};

}  // namespace zv
