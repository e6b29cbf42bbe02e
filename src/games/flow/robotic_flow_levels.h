// The Vozezod Adoz levels of the run: read once from <asset dir>/levels/RoboticFlow.json (or the
// file a test names) with the bounded reader. A file that is missing or breaks the level rules
// (games/flow/rules/flow_level.h) gives no levels and a one-line reason, logged once as
// "Vozezod Adoz levels refused: ..."; the menus then show kLevelsRefusedMessage. Main thread.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "games/flow/rules/flow_level.h"

namespace zv::ZuRoboticFlow {

inline constexpr const char* kLevelFileName = "RoboticFlow.json";
inline constexpr const char* kLevelsRefusedMessage = "The levels could not be loaded.";

struct LoadedLevels {
  std::vector<Level> levels;
  std::string error;  // empty when the file was read
};

const LoadedLevels& RoboticFlowLevels();
// Reads `file` instead from the next RoboticFlowLevels() on (empty: the shipped file again).
void UseLevelFile(std::filesystem::path file);

}  // namespace zv::ZuRoboticFlow
