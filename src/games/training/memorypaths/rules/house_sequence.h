// The sequences of Memory Paths: how many houses a sequence visits at each level (sequences
// completed so far), drawing them from the village, and following the player's taps. Pure
// functions and data; no scene.
#pragma once

#include <vector>

namespace zv {
class Random;
}

namespace zv::MemoryPaths {

// Houses visited at `level`: 3 for 0..3, 4 for 4..6, 5 for 7..10, 6 for 11..15, 7 from 16 on.
int SequenceLength(int level);
// `length` distinct houses of a village of `houseCount` in visiting order (a shuffle of the
// village, cut to the length); fewer when the village is smaller.
std::vector<int> DrawSequence(int houseCount, int length, Random& random);

enum class TapResult { Right, Complete, Wrong };

// The houses still to be tapped, in order.
class HouseSequence {
 public:
  HouseSequence() = default;
  explicit HouseSequence(std::vector<int> houses) : left_(std::move(houses)) {}

  // A tap on `house`: Right when it is the next one (Complete when it was the last), else Wrong.
  // Taps on an empty sequence are Wrong.
  TapResult Tap(int house);
  bool Empty() const { return left_.empty(); }
  const std::vector<int>& Left() const { return left_; }

 private:
  std::vector<int> left_;
};

// Accuracy of a game: right taps over the houses shown, counted with the one extra house every
// game starts with (so a first sequence of 3 tapped right shows 3 / 4).
float PathAccuracy(int rightHomes, int totalHomes);

}  // namespace zv::MemoryPaths
