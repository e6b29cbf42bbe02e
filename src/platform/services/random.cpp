/*
 * Maps 32-bit engine output onto integer and float ranges. NextBits is the one place a draw is
 * taken, so the number and order of calls decide what later calls return.
 */
#include "platform/services/random.h"

#include <algorithm>

namespace zv {

Random::Random(std::uint32_t seed) : engine_(seed) {}

void Random::Seed(std::uint32_t seed) { engine_.seed(seed); }

std::uint32_t Random::NextBits() { return static_cast<std::uint32_t>(engine_()); }

std::uint32_t Random::Below(std::uint32_t bound) {
  // Lemire's multiply-and-reject: unbiased and usually a single draw.
  std::uint64_t product = std::uint64_t{NextBits()} * bound;
  auto low = static_cast<std::uint32_t>(product);
  if (low < bound) {
    // Unsigned negation makes this 2^32 mod bound, the count of surplus low values; for bound 6 it
    // is 4294967290 % 6 = 4, so low words 0 to 3 are redrawn. The threshold is below bound, so the
    // outer test skips this division when no redraw is possible.
    const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
    while (low < threshold) {
      product = std::uint64_t{NextBits()} * bound;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

int Random::Range(int min, int maxExclusive) {
  // An empty range consumes no draw, so the sequence does not advance.
  if (maxExclusive <= min) return min;
  // Subtracting in 64 bits avoids int overflow: INT_MIN to INT_MAX spans 4294967295, which still
  // fits uint32_t.
  const auto span = static_cast<std::uint32_t>(std::int64_t{maxExclusive} - std::int64_t{min});
  return static_cast<int>(std::int64_t{min} + Below(span));
}

float Random::UnitFromBits(std::uint32_t bits) {
  constexpr float kSteps = 16777215.0f;  // 2^24 - 1: every step is exact in a float
  return static_cast<float>(bits >> 8) / kSteps;
}

float Random::Value() { return UnitFromBits(NextBits()); }

float Random::Range(float min, float max) {
  const float t = Value();
  if (t >= 1.0f) return max;
  const float value = min + (max - min) * t;
  // Rounding in the line above can step just past an end; ordering the bounds first also keeps
  // clamp valid when min > max.
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

}  // namespace zv
