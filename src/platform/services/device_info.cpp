/*
 * Gathers the operating system and model strings once in the constructor, with fixed fallback
 * texts when the system does not supply them.
 */
#include "platform/services/device_info.h"

#include <sys/utsname.h>

#include <fstream>

namespace zv {
namespace {

constexpr std::size_t kMaxModelLength = 128;

std::string ReadOperatingSystem() {
  utsname name{};
  if (uname(&name) != 0) return "Unknown";
  return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

// The first line of the file, trimmed and limited to printable ASCII.
std::string ReadModel(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string line;
  if (!in || !std::getline(in, line)) return "Desktop";
  std::string model;
  for (char c : line) {
    // The limit counts kept characters before trimming, so leading spaces use up part of the 128.
    if (model.size() >= kMaxModelLength) break;
    if (c >= 0x20 && c < 0x7f) model += c;
  }
  const auto first = model.find_first_not_of(' ');
  if (first == std::string::npos) return "Desktop";
  model.erase(0, first);
  // A non-space character is known to exist here, so the search cannot fail: "  X1 " ends as "X1".
  model.erase(model.find_last_not_of(' ') + 1);
  return model;
}

}  // namespace

SystemDeviceInfo::SystemDeviceInfo(const std::filesystem::path& productNamePath)
    : operatingSystem_(ReadOperatingSystem()), deviceModel_(ReadModel(productNamePath)) {}

}  // namespace zv
