/*
 * Looks up the picker's fixed age texts by page number, with a bounds check before the array is
 * read; page 3, for example, gives "46-55".
 */
#include "app/screens/settings/age_ranges.h"

#include <array>
#include <cstddef>

namespace zv {

namespace {

// Index = page; page 0 has no range.
constexpr std::array<const char*, kAgePageCount> kRanges = {
    "", "> 60", "56-60", "46-55", "36-45", "28-35", "21-27", "16-20", "11-15", "> 10",
};

}  // namespace

const char* AgeRangeText(int page) {
  if (page < 1 || page >= kAgePageCount) return "";
  return kRanges[static_cast<std::size_t>(page)];
}

// Page 0 must be caught here, as its table entry is empty.
const char* AgePageLabel(int page) { return page == 0 ? kAgeNotSet : AgeRangeText(page); }

}  // namespace zv
