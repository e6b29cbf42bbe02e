// The drags that solve Vozezod Adoz level 1: the level's own paths from the shipped level file,
// each cell at the centre of its rect in a `dump` of the level ("Cell_<row>_<column> rect=...").
#pragma once

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "games/flow/rules/flow_level.h"

namespace zv {

inline std::string RoboticFlowLevelOneDrags(const std::string& dump) {
  std::map<std::pair<int, int>, std::pair<long, long>> centres;
  const std::regex cell("Cell_(\\d+)_(\\d+) rect=(-?\\d+),(-?\\d+),(\\d+),(\\d+)");
  for (std::sregex_iterator it(dump.begin(), dump.end(), cell), end; it != end; ++it) {
    const std::smatch& m = *it;
    centres[{std::stoi(m[1]), std::stoi(m[2])}] = {std::stol(m[3]) + std::stol(m[5]) / 2,
                                                   std::stol(m[4]) + std::stol(m[6]) / 2};
  }
  std::ifstream in(std::string(ZORVEX_SOURCE_ASSET_DIR) + "/levels/RoboticFlow.json", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const std::optional<ZuRoboticFlow::LevelFile> file = ZuRoboticFlow::ParseLevelFile(text.str());
  if (!file || file->levels.empty()) return {};
  const ZuRoboticFlow::Level& level = file->levels.front();
  std::string script;
  for (const std::vector<int>& path : level.paths) {
    for (std::size_t i = 0; i < path.size(); ++i) {
      const auto found = centres.find({path[i] / level.width, path[i] % level.width});
      if (found == centres.end()) return {};
      const std::string at = std::to_string(found->second.first) + " " + std::to_string(found->second.second);
      script += (i == 0 ? "press " : "drag ") + at + "\nframes 1\n";
      if (i + 1 == path.size()) script += "release " + at + "\nframes 2\n";
    }
  }
  return script;
}

}  // namespace zv
