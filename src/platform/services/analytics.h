// IAnalytics: records how players progress (level start/complete/fail) and named events.
// Initialize() starts the service (some initialise later, asynchronously); events logged before
// that are kept and delivered once it is ready. Failures never reach the caller. Main thread only.
#pragma once

#include <string_view>

namespace zv {

enum class ProgressionStatus { Undefined, Start, Complete, Fail };

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void LogProgression(ProgressionStatus status, std::string_view text) = 0;
  virtual void LogEvent(std::string_view name) = 0;
};

}  // namespace zv
