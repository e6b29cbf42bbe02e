/*
 * Cuts a stroke into numbered hint parts, joins such parts back into a stroke, and builds the
 * label a point shows for the parts unlocked so far.
 */
#include "games/onegosketch/rules/hints.h"

#include <algorithm>
#include <map>

namespace zv::onegosketch {

std::array<HintPart, kHintPartCount> MakeHintParts(const std::vector<int>& trail) {
  std::array<HintPart, kHintPartCount> parts;
  const std::size_t n = trail.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Integer division spreads the entries: a trail of 10 gives parts of 3, 2, 3 and 2. With 2
    // entries, parts 0 and 2 get one each and the others stay empty.
    HintPart& part = parts[i * kHintPartCount / std::max<std::size_t>(n, 1)];
    part.points.push_back(trail[i]);
    part.numbers.push_back(static_cast<int>(i) + 1);
  }
  return parts;
}

std::vector<int> TrailOfHints(const std::array<HintPart, kHintPartCount>& hints) {
  std::map<int, int> byNumber;
  for (const HintPart& part : hints) {
    if (part.points.size() != part.numbers.size()) return {};
    for (std::size_t i = 0; i < part.points.size(); ++i)
      if (!byNumber.emplace(part.numbers[i], part.points[i]).second) return {};
  }
  std::vector<int> trail;
  int expected = 1;
  for (const auto& [number, point] : byNumber) {
    // The map yields numbers in ascending order, so 1, 2, 4 fails at 4, where 3 is expected.
    if (number != expected++) return {};
    trail.push_back(point);
  }
  return trail;
}

std::string HintLabel(const Picture& picture, int unlocked, int number) {
  std::vector<int> shown;
  // The cap keeps a larger unlocked count from reading past the last part.
  for (int k = 0; k < std::min(unlocked, kHintPartCount); ++k) {
    const HintPart& part = picture.hints[static_cast<std::size_t>(k)];
    for (std::size_t i = 0; i < part.points.size() && i < part.numbers.size(); ++i)
      if (part.points[i] == number) shown.push_back(part.numbers[i]);
  }
  std::sort(shown.begin(), shown.end());
  std::string label;
  for (int n : shown) label += (label.empty() ? "" : ", ") + std::to_string(n);
  return label;
}

}  // namespace zv::onegosketch
