// Random: deterministic, explicitly seeded random numbers for games. Built on std::mt19937 (whose
// output the standard fixes) with its own range mapping, so one seed gives the same sequence with
// every standard library and on every platform. Not thread-safe: one instance per user/thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace zv {

class Random {
 public:
  explicit Random(std::uint32_t seed);

  void Seed(std::uint32_t seed);

  // Uniform integer in [min, maxExclusive); returns min when maxExclusive <= min.
  int Range(int min, int maxExclusive);

  // Uniform float in the closed interval between min and max (either order).
  float Range(float min, float max);

  // Uniform float in [0, 1], both ends included.
  float Value();

  // Raw 32 uniform bits.
  std::uint32_t NextBits();

  // Fisher-Yates shuffle driven by this generator.
  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      std::size_t j = static_cast<std::size_t>(Below(static_cast<std::uint32_t>(i)));
      using std::swap;
      swap(items[i - 1], items[j]);
    }
  }

  // Maps 32 random bits onto [0, 1]: 0 gives 0, all ones give exactly 1 (24-bit resolution).
  static float UnitFromBits(std::uint32_t bits);

 private:
  // Uniform in [0, bound) for bound >= 1, without modulo bias.
  std::uint32_t Below(std::uint32_t bound);

  std::mt19937 engine_;
};

}  // namespace zv
