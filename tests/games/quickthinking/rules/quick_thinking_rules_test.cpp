// Quick Thinking rules: the four lit-time steps by the number of buttons already lit, and the
// draw of the next lit button (seeded). No scene.
#include <vector>

#include <gtest/gtest.h>

#include "games/training/quickthinking/rules/quick_thinking_rules.h"
#include "platform/services/random.h"

namespace zv::QuickThinking {
namespace {

TEST(QuickThinkingRules, TheLitTimeShrinksInFourSteps) {
  struct Case {
    int litBefore;
    float seconds;
    float speed;
  };
  const Case cases[] = {
      {0, 1, 1},          {30, 1, 1},          // the 1st to the 31st button
      {31, 0.85f, 1.15f}, {60, 0.85f, 1.15f},  // the 32nd is the first at 0.85 s
      {61, 0.75f, 1.25f}, {90, 0.75f, 1.25f},  // the 62nd the first at 0.75 s
      {91, 0.65f, 1.35f}, {5000, 0.65f, 1.35f},
  };
  for (const Case& c : cases) {
    const LitTier tier = TierFor(c.litBefore);
    EXPECT_FLOAT_EQ(tier.seconds, c.seconds) << c.litBefore;
    EXPECT_FLOAT_EQ(tier.animSpeed, c.speed) << c.litBefore;
  }
}

TEST(QuickThinkingRules, TheButtonWithTheLowestKeyLightsAndEveryButtonCanBeDrawn) {
  // The same draws by hand: one key per button in order, the lowest wins.
  Random a(6), b(6);
  for (int round = 0; round < 50; ++round) {
    std::vector<float> keys(9);
    for (float& key : keys) key = b.Value();
    int lowest = 0;
    for (int i = 1; i < 9; ++i)
      if (keys[i] < keys[lowest]) lowest = i;
    ASSERT_EQ(DrawLitButton(a, 9), lowest);
  }

  Random random(60);
  constexpr int kDraws = 9000;
  std::vector<int> counts(9);
  int repeats = 0, last = -1;
  for (int i = 0; i < kDraws; ++i) {
    const int drawn = DrawLitButton(random, 9);
    ASSERT_TRUE(drawn >= 0 && drawn < 9);
    ++counts[drawn];
    repeats += drawn == last;
    last = drawn;
  }
  for (int count : counts) EXPECT_NEAR(count / double(kDraws), 1.0 / 9, 0.02);
  EXPECT_NEAR(repeats / double(kDraws), 1.0 / 9, 0.02);  // the button just lit comes again as often
  EXPECT_EQ(DrawLitButton(random, 1), 0);
}

}  // namespace
}  // namespace zv::QuickThinking
