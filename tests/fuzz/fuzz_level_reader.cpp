// Ball sort level files: any bytes are refused or read, within the reader's caps.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "games/ballsort/rules/level_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zv::zuballsort;
  std::string error;
  const auto group = ParseLevelGroup(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  if (group) {
    if (group->levels.size() > static_cast<std::size_t>(kMaxLevels)) __builtin_trap();
    for (const Level& level : group->levels)
      if (level.map.size() > static_cast<std::size_t>(kMaxHolders)) __builtin_trap();
  } else if (error.empty() || error.find('\n') != std::string::npos || error.size() > 400) {
    __builtin_trap();  // one short line of reason
  }
  return 0;
}
