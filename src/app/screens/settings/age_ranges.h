// The age ranges of the profile's age picker. The picker has kAgePageCount pages, indexed as the
// stored "SelectedAgePage": page 0 is "Not set" (no range; the summary then shows only the gender
// word and ", "), pages 1..9 are the ranges from the oldest ("> 60") to the youngest ("> 10").
#pragma once

namespace zv {

inline constexpr int kAgePageCount = 10;
inline constexpr const char* kAgeNotSet = "Not set";

// The range text of `page` (1..9), "" for any other page.
const char* AgeRangeText(int page);
// The label the picker shows for `page` (0..9): the range, or kAgeNotSet for page 0.
const char* AgePageLabel(int page);

}  // namespace zv
