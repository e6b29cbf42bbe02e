// Vozezod Adoz level files: any bytes are refused or read, within the reader's caps, and every
// level read keeps the board's rules.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "games/flow/rules/flow_level.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zv::ZuRoboticFlow;
  std::string error;
  const auto file = ParseLevelFile(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  if (file) {
    if (file->levels.size() > static_cast<std::size_t>(kMaxLevels)) __builtin_trap();
    for (const Level& level : file->levels)
      if (level.width > kMaxSide || level.height > kMaxSide || level.ColourCount() > kMaxColours ||
          !CheckSolution(level, level.paths).empty())
        __builtin_trap();
  } else if (error.empty() || error.find('\n') != std::string::npos || error.size() > 400) {
    __builtin_trap();  // one short line of reason
  }
  return 0;
}
