// The zorvex command line: parsing into Options, and the usage text. Pure; no SDL.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zv {

struct Options {
  bool help = false;
  bool version = false;
  std::string dataDir;                 // empty: the default data folder
  std::optional<std::uint32_t> seed;   // empty: seeded from the clock
  bool headless = false;
  int width = 0, height = 0;           // 0: the mode's default size
  std::optional<long> frames;          // run this many frames, then exit
  std::string script;                  // run this script, then exit
  bool dumpTree = false;               // print the active tree on exit
  std::string remoteConfigUrl;         // empty: the build setting (or its environment override)
  std::string remoteConfigCa;          // empty: the build setting (or its environment override)
  std::string exportHistory;           // write the round history to this CSV file and exit

  // Size of the window (default 540 x 960) or of the headless frame (default 1080 x 1920).
  int Width() const { return width > 0 ? width : (headless ? 1080 : 540); }
  int Height() const { return height > 0 ? height : (headless ? 1920 : 960); }
  // Frames advance by exactly 1/60 s instead of the wall clock.
  bool FixedFrames() const { return headless || !script.empty(); }
};

struct UsageError {
  std::string message;
};

// Parses argv[1..]. Options take their value as the next argument or after '='
// (`--size 540x960`, `--size=540x960`).
std::variant<Options, UsageError> ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace zv
