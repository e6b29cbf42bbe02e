/*
 * Parses a level file and runs the drawability rule over each level, gathering totals and the
 * first failure in one report.
 */
#include "onegosketch/level_check.h"

#include "games/onegosketch/rules/level_file.h"
#include "games/onegosketch/rules/picture_check.h"

namespace zv::onegosketch {

LevelFileReport CheckLevelFile(std::string_view json) {
  LevelFileReport report;
  std::string error;
  const std::optional<std::vector<Picture>> levels = ParseLevelFile(json, &error);
  if (!levels) {
    // Both counts and failedLevel stay 0 here.
    report.error = error;
    return report;
  }
  report.levels = static_cast<int>(levels->size());
  for (std::size_t i = 0; i < levels->size(); ++i) {
    const Picture& picture = (*levels)[i];
    report.segments += static_cast<int>(picture.segments.size());
    // Passed() turns false after the first failure, so later ones cannot overwrite it while
    // segments are still summed.
    if (std::string reason = CheckDrawable(picture); !reason.empty() && report.Passed()) {
      report.failedLevel = static_cast<int>(i) + 1;
      report.error = "level " + std::to_string(i + 1) + " (" + picture.name + "): " + reason;
    }
  }
  return report;
}

}  // namespace zv::onegosketch
