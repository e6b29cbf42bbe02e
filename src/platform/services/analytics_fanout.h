// AnalyticsFanout: one IAnalytics that forwards every call to several others (for example the
// local JSON-lines file and the upload queue). Does not own them; they must outlive it.
// IsInitialized() is true once every target is. Main thread only.
#pragma once

#include <vector>

#include "platform/services/analytics.h"

namespace zv {

class AnalyticsFanout final : public IAnalytics {
 public:
  explicit AnalyticsFanout(std::vector<IAnalytics*> targets);

  void Initialize() override;
  bool IsInitialized() const override;
  void LogProgression(ProgressionStatus status, std::string_view text) override;
  void LogEvent(std::string_view name) override;

 private:
  std::vector<IAnalytics*> targets_;
};

}  // namespace zv
