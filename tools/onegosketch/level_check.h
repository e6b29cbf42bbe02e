// Checks a Ver Ev Iradaz level file for shipping: it parses (ParseLevelFile) and every level is
// drawable in one stroke (CheckDrawable). Used by onegosketch_check and the tests. Pure.
#pragma once

#include <string>
#include <string_view>

namespace zv::onegosketch {

struct LevelFileReport {
  int levels = 0;       // levels read
  int segments = 0;     // over all levels
  int failedLevel = 0;  // first failing level; 0 for a file-wide failure or none
  std::string error;    // "level 7 (Cup): ...", empty when all passed
  bool Passed() const { return error.empty(); }
};

LevelFileReport CheckLevelFile(std::string_view json);

}  // namespace zv::onegosketch
