/*
 * Picks the next button by lowest random key and its lit time by count.
 */
#include "games/training/quickthinking/rules/quick_thinking_rules.h"

#include "platform/services/random.h"

namespace zv::QuickThinking {

LitTier TierFor(int litBefore) {
  if (litBefore <= 30) return {1.0f, 1.0f};
  if (litBefore <= 60) return {0.85f, 1.15f};
  if (litBefore <= 90) return {0.75f, 1.25f};
  return {0.65f, 1.35f};
}

int DrawLitButton(Random& random, int count) {
  int lowest = 0;
  // Above the key range, so the first key replaces it. Keys 0.7, 0.2, 0.2 give index 1.
  float lowestKey = 2;
  for (int i = 0; i < count; ++i) {
    const float key = random.Value();
    if (key < lowestKey) {
      lowestKey = key;
      lowest = i;
    }
  }
  return lowest;
}

}  // namespace zv::QuickThinking
