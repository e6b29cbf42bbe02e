#include "frontend/text/font_choice.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/services/utf8.h"

namespace zv {
namespace {

// Every face has every glyph, except the (face, code point) pairs listed as missing.
class FakeCoverage : public IGlyphCoverage {
 public:
  std::set<std::pair<FontFace, char32_t>> missing;
  std::set<FontFace> absentFaces;
  bool Provides(FontFace face, char32_t c) override { return !absentFaces.count(face) && !missing.count({face, c}); }
};

TEST(FontChoice, PreferredFacePerCodePoint) {
  struct Case {
    char32_t c;
    bool bold;
    FontFace face;
  } cases[] = {
      {U'A', false, FontFace::Regular},        {U'A', true, FontFace::Bold},
      {U'é', false, FontFace::Regular},        {U'1', false, FontFace::Regular},
      {0x0627, false, FontFace::ArabicRegular}, {0x0627, true, FontFace::ArabicBold},
      {0x0750, false, FontFace::ArabicRegular}, {0x08A0, false, FontFace::ArabicRegular},
      {0xFB50, false, FontFace::ArabicRegular}, {0xFDFF, false, FontFace::ArabicRegular},
      {0xFE8D, true, FontFace::ArabicBold},     {0xFEFF, false, FontFace::ArabicRegular},
      {0xF000, false, FontFace::Icons},         {0xF2E0, true, FontFace::Icons},
      {0x1F600, false, FontFace::Emoji},        {0x1F600, true, FontFace::Emoji},
      {0x1FAFF, false, FontFace::Emoji},        {0x2600, false, FontFace::Emoji},
      {0x27BF, false, FontFace::Emoji},         {0x231A, false, FontFace::Emoji},
      {0x2B50, false, FontFace::Emoji},         {0x3299, false, FontFace::Emoji},
      {0x05D0, false, FontFace::Regular},       {0x2190, false, FontFace::Regular},
      {0xF300, false, FontFace::Regular},       {0x0600 - 1, false, FontFace::Regular},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PreferredFace(c.c, c.bold), c.face) << std::hex << static_cast<uint32_t>(c.c) << " bold " << c.bold;
}

struct ClusterCase {
  const char* text;
  std::vector<std::pair<std::u32string, FontFace>> clusters;
};

std::vector<std::pair<std::u32string, FontFace>> Clusters(const std::string& utf8, bool bold, IGlyphCoverage& cov) {
  std::u32string text = DecodeUtf8(utf8);
  std::vector<std::pair<std::u32string, FontFace>> out;
  size_t expectBegin = 0;
  for (const TextCluster& c : SplitClusters(text, bold, cov)) {
    EXPECT_EQ(c.begin, expectBegin) << utf8;  // clusters cover the text in order
    expectBegin = c.end;
    out.push_back({text.substr(c.begin, c.end - c.begin), c.face});
  }
  EXPECT_EQ(expectBegin, text.size()) << utf8;
  return out;
}

TEST(FontChoice, EmojiGraphemesStayWhole) {
  FakeCoverage all;
  const ClusterCase cases[] = {
      {"a\xF0\x9F\x98\x80" "b", {{U"a", FontFace::Regular}, {U"\U0001F600", FontFace::Emoji}, {U"b", FontFace::Regular}}},
      // family: man ZWJ woman ZWJ girl
      {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7",
       {{U"\U0001F468\u200D\U0001F469\u200D\U0001F467", FontFace::Emoji}}},
      // thumbs up + skin tone, then red heart + VS16
      {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD\xE2\x9D\xA4\xEF\xB8\x8F",
       {{U"\U0001F44D\U0001F3FD", FontFace::Emoji}, {U"\u2764\uFE0F", FontFace::Emoji}}},
      // two flags (FR, DE) then a lone regional indicator
      {"\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA\xF0\x9F\x87\xAB",
       {{U"\U0001F1EB\U0001F1F7", FontFace::Emoji}, {U"\U0001F1E9\U0001F1EA", FontFace::Emoji},
        {U"\U0001F1EB", FontFace::Emoji}}},
      // keycap 1, with and without VS16; a plain digit stays text
      {"1\xEF\xB8\x8F\xE2\x83\xA3#\xE2\x83\xA3" "2",
       {{U"1\uFE0F\u20E3", FontFace::Emoji}, {U"#\u20E3", FontFace::Emoji}, {U"2", FontFace::Regular}}},
      // VS16 asks for emoji presentation, VS15 for text
      {"\xC2\xA9\xEF\xB8\x8F\xE2\x98\x80\xEF\xB8\x8E",
       {{U"\u00A9\uFE0F", FontFace::Emoji}, {U"\u2600\uFE0E", FontFace::Regular}}},
      // a tag sequence (England flag) is one grapheme
      {"\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xA5\xF3\xA0\x81\xAE\xF3\xA0\x81\xA7\xF3\xA0\x81\xBF",
       {{U"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F", FontFace::Emoji}}},
  };
  for (const ClusterCase& c : cases) EXPECT_EQ(Clusters(c.text, false, all), c.clusters) << c.text;
}

TEST(FontChoice, MarksJoinTheirBaseAndSpacesKeepTheScript) {
  FakeCoverage all;
  const ClusterCase cases[] = {
      {"e\xCC\x81x", {{U"e\u0301", FontFace::Regular}, {U"x", FontFace::Regular}}},
      // Arabic letter with shadda, a space, another letter: the space stays Arabic
      {"\xD8\xB1\xD9\x91 \xD8\xA8",
       {{U"\u0631\u0651", FontFace::ArabicRegular}, {U" ", FontFace::ArabicRegular}, {U"\u0628", FontFace::ArabicRegular}}},
      // after an emoji a space goes back to the Latin face
      {"\xF0\x9F\x98\x80 \xEF\x80\x85",
       {{U"\U0001F600", FontFace::Emoji}, {U" ", FontFace::Regular}, {U"\uF005", FontFace::Icons}}},
  };
  for (const ClusterCase& c : cases) EXPECT_EQ(Clusters(c.text, false, all), c.clusters) << c.text;
  EXPECT_EQ(Clusters("\xD8\xA8 b", true, all),
            (std::vector<std::pair<std::u32string, FontFace>>{
                {U"\u0628", FontFace::ArabicBold}, {U" ", FontFace::ArabicBold}, {U"b", FontFace::Bold}}));
}

TEST(FontChoice, FallsBackToAFaceThatHasTheGlyph) {
  FakeCoverage cov;
  cov.absentFaces = {FontFace::Bold, FontFace::ArabicBold};
  cov.missing = {{FontFace::Regular, 0x2192}, {FontFace::ArabicRegular, 0x2192}, {FontFace::Emoji, 0x2605}};
  std::u32string text = U"b\u0628\u2192\u2605";
  std::vector<TextCluster> clusters = SplitClusters(text, true, cov);
  ASSERT_EQ(clusters.size(), 4u);
  EXPECT_EQ(clusters[0].face, FontFace::Regular);        // bold missing: regular
  EXPECT_EQ(clusters[1].face, FontFace::ArabicRegular);  // Arabic bold missing: Arabic regular
  EXPECT_EQ(clusters[2].face, FontFace::Emoji);          // the arrow only the emoji font has
  EXPECT_EQ(clusters[3].face, FontFace::Regular);        // a symbol the emoji font lacks
  for (const TextCluster& c : clusters) EXPECT_TRUE(c.drawable);

  FakeCoverage none;
  none.absentFaces = {FontFace::Regular, FontFace::Bold, FontFace::ArabicRegular, FontFace::ArabicBold,
                      FontFace::Emoji, FontFace::Icons};
  for (const TextCluster& c : SplitClusters(U"a\U0001F600", false, none)) EXPECT_FALSE(c.drawable);
}

}  // namespace
}  // namespace zv
