/*
 * Passes each call to the targets one after another in list order. Null targets are removed once
 * in the constructor, so the loops can call through the pointers without checking.
 */
#include "platform/services/analytics_fanout.h"

#include <algorithm>
#include <utility>

namespace zv {

AnalyticsFanout::AnalyticsFanout(std::vector<IAnalytics*> targets) : targets_(std::move(targets)) {
  std::erase(targets_, nullptr);
}

void AnalyticsFanout::Initialize() {
  for (IAnalytics* target : targets_) target->Initialize();
}

bool AnalyticsFanout::IsInitialized() const {
  // With no targets this is true, since all_of holds for an empty range.
  return std::all_of(targets_.begin(), targets_.end(),
                     [](const IAnalytics* target) { return target->IsInitialized(); });
}

void AnalyticsFanout::LogProgression(ProgressionStatus status, std::string_view text) {
  for (IAnalytics* target : targets_) target->LogProgression(status, text);
}

void AnalyticsFanout::LogEvent(std::string_view name) {
  for (IAnalytics* target : targets_) target->LogEvent(name);
}

}  // namespace zv
