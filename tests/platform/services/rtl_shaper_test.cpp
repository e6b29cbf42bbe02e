#include "platform/services/rtl_shaper.h"

#include <gtest/gtest.h>

#include "platform/services/utf8.h"

namespace zv {
namespace {

std::u32string ShapedCodePoints(std::string_view text) {
  return DecodeUtf8(RtlShaper::Shape(text));
}

TEST(RtlShaperTest, ShapesArabicIntoPresentationFormsInVisualOrder) {
  // سلام = SEEN LAM ALEF MEEM. SEEN joins forward (initial), LAM+ALEF form the final lam-alef
  // ligature, MEEM follows a non-joining ALEF (isolated). Visual order is right to left.
  const std::u32string expected = {0xFEE1, 0xFEFC, 0xFEB3};
  EXPECT_EQ(ShapedCodePoints("سلام"), expected);

  // بيت = BEH YEH TEH: initial, medial, final.
  const std::u32string house = {0xFE96, 0xFEF4, 0xFE91};
  EXPECT_EQ(ShapedCodePoints("بيت"), house);
}

TEST(RtlShaperTest, LeavesTextWithoutRtlUnchanged) {
  for (std::string_view text : {"", "Hello, world!", "Score: 42 (best)", "émigré ✓", "a\nb\n"}) {
    EXPECT_EQ(RtlShaper::Shape(text), text);
    EXPECT_FALSE(RtlShaper::ContainsRtl(text));
  }
}

TEST(RtlShaperTest, MixedTextKeepsLatinRunsInReadingOrder) {
  // Logical: ABC, space, SEEN-LAM-ALEF-MEEM, space, DEF on an RTL paragraph. The Latin runs move
  // to the opposite ends but read left to right.
  const std::u32string shaped = ShapedCodePoints("ABC سلام DEF");
  const std::u32string expected = U"DEF \uFEE1\uFEFC\uFEB3 ABC";
  EXPECT_EQ(shaped, expected);
  EXPECT_TRUE(RtlShaper::ContainsRtl("ABC سلام DEF"));
}

TEST(RtlShaperTest, ShapesEachLineOnItsOwn) {
  const std::u32string shaped = ShapedCodePoints("سلام\nHello!\nשלום");
  const std::u32string expected = U"\uFEE1\uFEFC\uFEB3\nHello!\n\u05DD\u05D5\u05DC\u05E9";
  EXPECT_EQ(shaped, expected);
}

TEST(RtlShaperTest, MirrorsBracketsAndSurvivesBrokenUtf8) {
  // (سلام) in an RTL paragraph: the parentheses swap so they still enclose the word visually.
  EXPECT_EQ(ShapedCodePoints("(سلام)"), U"(\uFEE1\uFEFC\uFEB3)");
  const std::string broken = std::string("سلام") + "\xD8";  // cut in the middle of a letter
  EXPECT_EQ(ShapedCodePoints(broken), U"\uFFFD\uFEE1\uFEFC\uFEB3");
}

TEST(Utf8Test, DecodesValidTextAndReplacesMalformedBytes) {
  EXPECT_EQ(DecodeUtf8("aé✓😀"), U"aé✓😀");
  EXPECT_EQ(EncodeUtf8(U"aé✓😀"), "aé✓😀");
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD") << "overlong";
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "surrogate";
  EXPECT_EQ(DecodeUtf8("\xF4\x90\x80\x80"), U"\uFFFD\uFFFD\uFFFD\uFFFD") << "above U+10FFFF";
  EXPECT_EQ(DecodeUtf8("\xE2\x9C"), U"\uFFFD\uFFFD") << "truncated";
  EXPECT_EQ(EncodeUtf8(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
}

}  // namespace
}  // namespace zv
