/*
 * Finds one timestamped name that is free for the file and its companions alike, then renames the
 * file first and the companions after it. The first rename decides the outcome: if it fails, the
 * companions stay where they are.
 */
#include "platform/services/quarantine_file.h"

#include <ctime>
#include <string>
#include <system_error>

namespace zv {
namespace {

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  // gmtime_r() fills the local struct, whereas gmtime() may return storage shared between threads.
  gmtime_r(&now, &utc);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
  return buffer;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path result = path;
  // += extends the file name itself; operator/ would place the suffix inside path as a child.
  result += std::string(suffix);
  return result;
}

// A leftover companion alone also makes a name taken, since a POSIX rename onto it would replace
// it.
bool AnyExists(const std::filesystem::path& base, const std::vector<std::string_view>& suffixes) {
  std::error_code ec;
  if (std::filesystem::exists(base, ec)) return true;
  for (std::string_view suffix : suffixes) {
    if (std::filesystem::exists(WithSuffix(base, suffix), ec)) return true;
  }
  return false;
}

}  // namespace

std::optional<std::filesystem::path> QuarantineFile(
    const std::filesystem::path& path, const std::vector<std::string_view>& companionSuffixes) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return std::nullopt;

  // Pick a name that collides with nothing from an earlier quarantine in the same second.
  const std::string stamp = ".corrupt-" + UtcStamp();
  std::filesystem::path target = WithSuffix(path, stamp);
  // The bare stamp is tried first, then the same stamp ending in -1, -2 and so on.
  for (int attempt = 1; AnyExists(target, companionSuffixes); ++attempt) {
    target = WithSuffix(path, stamp + "-" + std::to_string(attempt));
  }

  std::filesystem::rename(path, target, ec);
  if (ec) return std::nullopt;
  for (std::string_view suffix : companionSuffixes) {
    const std::filesystem::path companion = WithSuffix(path, suffix);
    if (std::filesystem::exists(companion, ec)) {
      std::filesystem::rename(companion, WithSuffix(target, suffix), ec);
    }
  }
  return target;
}

}  // namespace zv
