/*
 * Settles two folders from a PathInputs value and then answers path lookups from them.
 * PathInputs::FromEnvironment() gathers the process's surroundings first, so the choosers read the
 * candidates from plain fields. The constructor also creates the data folder; a failure is logged
 * and the object still exists, with DataPath() giving paths under a folder that may be missing.
 * Lookups go through Join(), which answers nullopt for an unset folder or a refused path.
 */
#include "platform/services/paths.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/services/log.h"

namespace zv {
namespace {

std::string Env(const char* name) {
  // getenv() returns null for an unset variable, and a std::string must not be built from null.
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::filesystem::path ChooseDataDir(const PathInputs& inputs) {
  if (!inputs.dataDirOverride.empty()) return inputs.dataDirOverride;
  const std::filesystem::path xdg = inputs.xdgDataHome;
  // A relative value falls through to HOME, as it would otherwise depend on the current folder.
  // The override above is taken as given, relative or not.
  if (xdg.is_absolute()) return xdg / "zorvex";
  const std::filesystem::path home = inputs.home;
  if (home.is_absolute()) return home / ".local" / "share" / "zorvex";
  std::error_code ec;
  const auto temp = std::filesystem::temp_directory_path(ec);
  LogWarning("paths: neither XDG_DATA_HOME nor HOME is usable; keeping data in the temp folder");
  return (ec ? std::filesystem::path("/tmp") : temp) / "zorvex";
}

std::filesystem::path ChooseAssetDir(const PathInputs& inputs) {
  std::vector<std::filesystem::path> candidates;
  if (!inputs.assetsEnv.empty()) candidates.emplace_back(inputs.assetsEnv);
  if (!inputs.executableDir.empty()) {
    candidates.push_back(inputs.executableDir / "assets");
    candidates.push_back(inputs.executableDir / ".." / "share" / "zorvex" / "assets");
  }
  if (!inputs.sourceAssetDir.empty()) candidates.push_back(inputs.sourceAssetDir);
  // List order is priority. A ZORVEX_ASSETS that is not a directory is passed over without a
  // message if a later candidate fits.
  for (const auto& candidate : candidates) {
    std::error_code ec;
    // Normalising turns /usr/bin/../share/zorvex/assets into /usr/share/zorvex/assets.
    if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal();
  }
  LogWarning("paths: no asset folder found");
  return {};
}

std::optional<std::filesystem::path> Join(const std::filesystem::path& base,
                                          std::string_view relative, std::string_view what) {
  // Joining onto an empty base would give a path in the current folder.
  if (base.empty()) {
    LogWarning("paths: no ", what, " folder for '", relative, "'");
    return std::nullopt;
  }
  if (!Paths::IsSafeRelativePath(relative)) {
    LogWarning("paths: refused ", what, " path '", relative, "'");
    return std::nullopt;
  }
  return base / std::filesystem::path(relative);
}

}  // namespace

PathInputs PathInputs::FromEnvironment(std::filesystem::path dataDirOverride) {
  PathInputs inputs;
  inputs.dataDirOverride = std::move(dataDirOverride);
  inputs.xdgDataHome = Env("XDG_DATA_HOME");
  inputs.home = Env("HOME");
  inputs.assetsEnv = Env("ZORVEX_ASSETS");
  std::error_code ec;
  // This link names the running binary. If it cannot be read, executableDir stays empty and the
  // two candidates beside the executable are left out.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) inputs.executableDir = exe.parent_path();
  inputs.sourceAssetDir = ZORVEX_SOURCE_ASSET_DIR;
  return inputs;
}

bool CreatePrivateDir(const std::filesystem::path& dir, std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(dir, ec)) return true;
  // The result is not checked here, because without its parent the mkdir() below fails and reports
  // the error.
  if (dir.has_parent_path()) std::filesystem::create_directories(dir.parent_path(), ec);
  // EEXIST is let through because another process may have made the folder since the first check;
  // the test below then tells a folder from a plain file of that name.
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    error = std::generic_category().message(errno);
    return false;
  }
  if (!std::filesystem::is_directory(dir, ec)) {
    error = "not a folder";
    return false;
  }
  return true;
}

Paths::Paths(const PathInputs& inputs)
    : dataDir_(ChooseDataDir(inputs)), assetDir_(ChooseAssetDir(inputs)) {
  std::string error;
  if (!CreatePrivateDir(dataDir_, error)) {
    LogError("paths: cannot create data folder ", dataDir_.string(), ": ", error);
  }
}

bool Paths::IsSafeRelativePath(std::string_view relative) {
  // System calls end a path at the NUL, so the file opened would differ from the path checked.
  if (relative.empty() || relative.find('\0') != std::string_view::npos) return false;
  const std::filesystem::path path(relative);
  if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  // Compares whole components: "a..b" passes, while "a/../b" is refused even though it stays
  // inside the folder.
  for (const auto& part : path) {
    if (part == "..") return false;
  }
  return true;
}

std::filesystem::path Paths::FindAssetDir(const PathInputs& inputs) { return ChooseAssetDir(inputs); }

std::optional<std::filesystem::path> Paths::AssetPath(std::string_view relative) const {
  return Join(assetDir_, relative, "asset");
}

std::optional<std::filesystem::path> Paths::DataPath(std::string_view relative) const {
  return Join(dataDir_, relative, "data");
}

}  // namespace zv
