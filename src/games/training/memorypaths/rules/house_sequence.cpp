/*
 * Draws the order in which houses are visited, consumes it tap by tap and turns the taps into a
 * percentage, using plain data only.
 */
#include "games/training/memorypaths/rules/house_sequence.h"

#include <algorithm>
#include <numeric>

#include "platform/services/random.h"

namespace zv::MemoryPaths {

int SequenceLength(int level) {
  if (level <= 3) return 3;
  if (level <= 6) return 4;
  if (level <= 10) return 5;
  if (level <= 15) return 6;
  return 7;
}

std::vector<int> DrawSequence(int houseCount, int length, Random& random) {
  std::vector<int> houses(static_cast<size_t>(std::max(houseCount, 0)));
  std::iota(houses.begin(), houses.end(), 0);
  random.Shuffle(houses);
  // Cutting the shuffled list keeps the houses distinct. A negative length becomes 0 before the
  // cast to size_t, which would otherwise turn it into a huge number.
  houses.resize(std::min(houses.size(), static_cast<size_t>(std::max(length, 0))));
  return houses;
}

TapResult HouseSequence::Tap(int house) {
  if (left_.empty() || left_.front() != house) return TapResult::Wrong;
  left_.erase(left_.begin());
  return left_.empty() ? TapResult::Complete : TapResult::Right;
}

float PathAccuracy(int rightHomes, int totalHomes) {
  const int total = std::max(totalHomes, 1);
  return static_cast<float>(rightHomes) / static_cast<float>(total) * 100.0f;
}

}  // namespace zv::MemoryPaths
