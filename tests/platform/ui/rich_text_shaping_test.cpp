#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/rtl_shaper.h"
#include "platform/services/utf8.h"
#include "platform/ui/rich_text.h"

using namespace zv;

namespace {

constexpr Color kGold = Color::Hex(0xF2E1A0);

std::string Joined(const std::vector<TextRun>& runs) {
  std::string out;
  for (const TextRun& r : runs) out += r.text;
  return out;
}

TEST(RichTextShapingTest, TagsStayMarkupAndOnlyTextIsShaped) {
  // "You made <b><color=#F2E1A0>3 moves</color></b> more" in Arabic words.
  const std::string markup = "لقد قمت <b><color=#F2E1A0>3 حركات</color></b> أكثر";
  const std::vector<TextRun> runs = ParseRichText(ShapeRichText(markup));
  for (const TextRun& r : runs) {
    EXPECT_EQ(r.text.find('<'), std::string::npos) << r.text;
    EXPECT_EQ(r.text.find('>'), std::string::npos) << r.text;
  }
  // The characters are those of shaping the plain text as one line.
  EXPECT_EQ(Joined(runs), RtlShaper::Shape(StripRichText(markup)));
  // The highlighted run keeps its colour and weight; the rest stays plain.
  const std::string highlighted = RtlShaper::Shape("3 حركات");
  bool found = false;
  for (const TextRun& r : runs) {
    if (r.hasColor) {
      EXPECT_TRUE(r.bold);
      EXPECT_EQ(r.color, kGold);
      EXPECT_EQ(r.text, highlighted);
      found = true;
    } else {
      EXPECT_FALSE(r.bold);
    }
  }
  EXPECT_TRUE(found);
}

TEST(RichTextShapingTest, RunOrderFollowsTheVisualOrder) {
  // An RTL line reads right to left: the first logical run ends up last (rightmost).
  const std::vector<TextRun> runs = ParseRichText(ShapeRichText("<b>سلام</b> بيت"));
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_FALSE(runs[0].bold);
  EXPECT_TRUE(runs[1].bold);
  EXPECT_EQ(runs[1].text, RtlShaper::Shape("سلام"));
}

TEST(RichTextShapingTest, LettersJoinAcrossAColourChange) {
  // بيت with its middle letter coloured: the letters keep their joined (medial/final) forms.
  const std::vector<TextRun> runs = ParseRichText(ShapeRichText("ب<color=#FF0000>ي</color>ت"));
  EXPECT_EQ(DecodeUtf8(Joined(runs)), (std::u32string{0xFE96, 0xFEF4, 0xFE91}));
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_TRUE(runs[1].hasColor);
}

TEST(RichTextShapingTest, TextsWithoutRtlOrMarkupAreUnchangedOrPlainlyShaped) {
  for (const char* text : {"", "<b>Level</b> 3", "plain", "<color=#F2E1A0>5</color> sec"})
    EXPECT_EQ(ShapeRichText(text), text);
  EXPECT_EQ(ShapeRichText("سلام\nبيت"), RtlShaper::Shape("سلام\nبيت"));
  // Lines are shaped one by one, the styles survive the line break.
  const std::vector<TextRun> runs = ParseRichText(ShapeRichText("<b>سلام\nبيت</b>"));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, RtlShaper::Shape("سلام\nبيت"));
}

}  // namespace
