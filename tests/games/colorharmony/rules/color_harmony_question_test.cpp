// Color Harmony questions: the ink of the second word against the meaning of the first decides,
// never the second word's text; the draws cover the palette independently (seeded). No scene.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "games/training/colorharmony/rules/color_harmony_question.h"
#include "platform/services/random.h"

namespace zv::ColorHarmony {
namespace {

TEST(ColorHarmonyQuestion, TheInkAgainstTheMeaningDecidesNeverTheText) {
  constexpr int kRed = 0, kBlue = 1, kGreen = 2;
  struct Case {
    Question q;  // meaning, ink, text
    bool yes;
    const char* why;
  };
  const Case cases[] = {
      {{kRed, kRed, kRed}, true, "all three agree"},
      {{kRed, kRed, kBlue}, true, "the text says another colour; the ink matches"},
      {{kBlue, kGreen, kBlue}, false, "the text equals the meaning; the ink differs"},
      {{kBlue, kGreen, kGreen}, false, "the text names its own ink; the meaning differs"},
      {{kGreen, kRed, kBlue}, false, "all three differ"},
  };
  for (const Case& c : cases) EXPECT_EQ(YesIsRight(c.q), c.yes) << c.why;
}

TEST(ColorHarmonyQuestion, ThePaletteNamesDistinctColoursInDistinctInks) {
  std::set<std::string> names;
  std::set<unsigned> inks;
  for (const PaletteColor& colour : kPalette) {
    names.insert(colour.name);
    inks.insert(colour.ink);
  }
  EXPECT_EQ(names.size(), kPalette.size());
  EXPECT_EQ(inks.size(), kPalette.size());
}

TEST(ColorHarmonyQuestion, DrawsMeaningInkAndTextIndependentlyOverThePalette) {
  Random random(16);
  constexpr int kDraws = 6000;
  std::set<int> meanings, inks, texts;
  int yes = 0, textIsMeaning = 0;
  for (int i = 0; i < kDraws; ++i) {
    const Question q = DrawQuestion(random);
    ASSERT_TRUE(q.colorNameID >= 0 && q.colorNameID < kPaletteSize);
    ASSERT_TRUE(q.colorID >= 0 && q.colorID < kPaletteSize);
    ASSERT_TRUE(q.textID >= 0 && q.textID < kPaletteSize);
    meanings.insert(q.colorNameID);
    inks.insert(q.colorID);
    texts.insert(q.textID);
    yes += YesIsRight(q);
    textIsMeaning += q.textID == q.colorNameID;
  }
  EXPECT_EQ(meanings.size(), 6u);
  EXPECT_EQ(inks.size(), 6u);
  EXPECT_EQ(texts.size(), 6u);
  // Yes with probability 1 / 6; the text matches the meaning as often, by chance alone.
  EXPECT_NEAR(yes / double(kDraws), 1.0 / 6, 0.02);
  EXPECT_NEAR(textIsMeaning / double(kDraws), 1.0 / 6, 0.02);
  // In this order: meaning, ink, text.
  Random a(3), b(3);
  const Question q = DrawQuestion(a, 4);
  EXPECT_EQ(q.colorNameID, b.Range(0, 4));
  EXPECT_EQ(q.colorID, b.Range(0, 4));
  EXPECT_EQ(q.textID, b.Range(0, 4));
}

}  // namespace
}  // namespace zv::ColorHarmony
