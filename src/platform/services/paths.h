// Paths: where the app keeps its data and finds its assets.
//   DataDir:  the explicit directory from the command line if given, else $XDG_DATA_HOME/zorvex
//             (absolute values only), else $HOME/.local/share/zorvex; created when missing,
//             readable by its owner only (0700; CreatePrivateDir).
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

// Creates `dir` when missing (its parents with the usual mode, `dir` itself 0700); an existing
// folder is left as it is. False (with `error`) when it cannot be made.
bool CreatePrivateDir(const std::filesystem::path& dir, std::string& error);

class Paths {
 public:
  explicit Paths(const PathInputs& inputs);

  const std::filesystem::path& DataDir() const { return dataDir_; }
  const std::filesystem::path& AssetDir() const { return assetDir_; }

  std::optional<std::filesystem::path> AssetPath(std::string_view relative) const;
  std::optional<std::filesystem::path> DataPath(std::string_view relative) const;

  static bool IsSafeRelativePath(std::string_view relative);
  // The AssetDir that `inputs` give, without creating (or even choosing) a data folder.
  static std::filesystem::path FindAssetDir(const PathInputs& inputs);

 private:
  std::filesystem::path dataDir_;
  std::filesystem::path assetDir_;
};

}  // namespace zv
