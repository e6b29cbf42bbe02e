/*
 * Looks an entry up in a two-row table by a linear, case-insensitive scan and returns the text to
 * show; an entry without a row comes back unchanged.
 */
#include "localization/source_display.h"

#include <array>
#include <utility>

#include "localization/case_fold.h"

namespace zv {

std::string SourceDisplayForm(const std::string& entry) {
  static constexpr std::array<std::pair<const char*, const char*>, 2> kShown = {{
      {"> 10", "< 10"},
      {"Nice Try ! Play Again to outperform your target", "Nice try! Play again to outperform your target"},
  }};
  for (const auto& [key, shown] : kShown)
    if (EqualsIgnoreCase(entry, key)) return shown;
  return entry;
}

}  // namespace zv
