// Paths: where the app keeps its data and finds its assets.
//   DataDir:  the explicit directory from the command line if given, else $XDG_DATA_HOME/zorvex
//             (absolute values only), else $HOME/.local/share/zorvex; created when missing.
//   AssetDir: the first existing directory of $ZORVEX_ASSETS, <executable dir>/assets,
//             <executable dir>/../share/zorvex/assets, the source tree's assets folder; empty if
//             none exists.
// AssetPath/DataPath join a relative path onto those folders and refuse (nullopt plus a log line)
// anything that could leave them: empty, absolute, a ".." component, or a NUL byte.
// Immutable after construction, so safe from any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

struct PathInputs {
  std::filesystem::path dataDirOverride;  // empty: no command-line choice
  std::string xdgDataHome;
  std::string home;
  std::string assetsEnv;  // $ZORVEX_ASSETS
  std::filesystem::path executableDir;
  std::filesystem::path sourceAssetDir;

  // Reads the environment, /proc/self/exe and the compile-time source asset folder.
  static PathInputs FromEnvironment(std::filesystem::path dataDirOverride = {});
};

class Paths {
 public:
  explicit Paths(const PathInputs& inputs);

  const std::filesystem::path& DataDir() const { return dataDir_; }
  const std::filesystem::path& AssetDir() const { return assetDir_; }

  std::optional<std::filesystem::path> AssetPath(std::string_view relative) const;
  std::optional<std::filesystem::path> DataPath(std::string_view relative) const;

  static bool IsSafeRelativePath(std::string_view relative);

 private:
  std::filesystem::path dataDir_;
  std::filesystem::path assetDir_;
};

}  // namespace zv
