// The Ver Ev Iradaz level store, one for the whole run: reads <asset dir>/levels/OneGoSketch.json
// once (or the file given to SetLevelFile) with the bounded readers and registers each level as
// the named resource "_Levelgenerated/" + its number, a template that builds the level object
// (sketch_level_build.h). A file that is missing or refused registers nothing, is logged and keeps
// its reason in LoadError(); loading such a level then finds no resource. Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "games/onegosketch/rules/picture.h"

namespace zv {

class SketchLevelStore {
 public:
  // "_Levelgenerated/" + level.
  static std::string ResourceName(int level);
  // Where the levels are read from (tests); empty: the asset dir's file. Forgets what was read.
  static void SetLevelFile(std::filesystem::path file);
  // Reads the file and registers the resources when not done yet.
  static void RegisterLevels();
  static const std::vector<onegosketch::Picture>& Levels();
  static const std::string& LoadError();
};

}  // namespace zv
