// IUrlOpener: hands a URL to the system (browser, mail client). Only http, https and mailto URLs
// are opened; anything else, or a URL with spaces or control characters, is refused with a log
// line. OpenUrl returns whether the URL was handed over. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace zv {

class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  virtual bool OpenUrl(const std::string& url) = 0;
};

// The policy every opener applies (scheme compared case-insensitively).
bool IsOpenableUrl(std::string_view url);

// Opens through SDL_OpenURL.
class SdlUrlOpener final : public IUrlOpener {
 public:
  bool OpenUrl(const std::string& url) override;
};

// Headless and scripted runs: logs the URL it would open ("url: not opening ... (headless run)").
class LoggingUrlOpener final : public IUrlOpener {
 public:
  bool OpenUrl(const std::string& url) override;
};

}  // namespace zv
