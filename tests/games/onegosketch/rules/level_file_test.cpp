// The level file: written and read back unchanged; a hostile file is refused in one line naming
// the level, never thrown out.
#include "games/onegosketch/rules/level_file.h"

#include <gtest/gtest.h>

#include "games/onegosketch/rules/hints.h"

namespace zv::onegosketch {
namespace {

// A valid picture whose trail 1, 2, 3, 4, 2 draws all four segments and passes point 2 twice. The
// 8.5 makes sure that a coordinate with a fraction survives the file.
Picture Flag() {
  Picture p;
  p.name = "Flag";
  p.color = 0xE4572E;
  p.points = {{2, 0}, {2, 6}, {2, 10}, {8, 8.5f}};
  p.segments = {{1, 2}, {2, 3}, {3, 4}, {4, 2}};
  p.hints = MakeHintParts({1, 2, 3, 4, 2});
  return p;
}

TEST(LevelFile, RoundTripsEveryField) {
  std::string error;
  const auto read = ParseLevelFile(SerializeLevelFile({Flag(), Flag()}), &error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->size(), 2u);
  // Takes the second picture, so reading must also have moved on correctly past the first.
  const Picture& p = (*read)[1];
  EXPECT_EQ(p.name, "Flag");
  EXPECT_EQ(p.color, 0xE4572Eu);
  EXPECT_EQ(p.points, Flag().points);
  ASSERT_EQ(p.segments.size(), 4u);
  // The segment was given as 4 to 2 and is asked for as 2 to 4, since its direction does not
  // matter.
  EXPECT_TRUE(p.segments[3].Joins(2, 4));
  EXPECT_EQ(p.hints[3].numbers, Flag().hints[3].numbers);
}

TEST(LevelFile, RefusesWhatIsNotALevelFileNamingTheLevel) {
  // A body with nothing wrong in it, so the rows that use it can be refused only for the level's
  // number or for the entry after it.
  const std::string good = R"("name": "x", "color": "00FF00", "points": [[1, 1], [2, 2]], "segments": [[1, 2]],
                               "hints": [[[1, 1]], [[2, 2]], [], []])";
  const auto level = [&](const std::string& no, const std::string& body) { return "{\"no\": " + no + ", " + body + "}"; };
  struct Case {
    std::string text;
    const char* expected;
  };
  // Each expected text is a fragment of the message. The rows with an empty one ask only for a
  // refusal with some message: a number too large for a double, a text one byte over the size
  // limit and arrays nested a hundred deep.
  const Case cases[] = {
      {"[]", "the top level is not an object"},
      {"{\"levels\": 3}", "no \"levels\" array"},
      {"{\"levels\": [" + level("2", good) + "]}", "level 1: numbered 2 where 1 was expected"},
      {"{\"levels\": [" + level("1", good) + ", 7]}", "level 2: not an object"},
      {"{\"levels\": [" + level("1", R"("color": "red", "points": [], "segments": [], "hints": [])") + "]}",
       "level 1: no colour"},
      {"{\"levels\": [" + level("1", R"("color": "00FF00", "points": [[1, "a"]], "segments": [], "hints": [])") + "]}",
       "level 1: point 1 an array of 2 values is not [x, y]"},
      {"{\"levels\": [" + level("1", R"("color": "00FF00", "points": [], "segments": [[1]], "hints": [])") + "]}",
       "level 1: segment 1"},
      {"{\"levels\": [" + level("1", R"("color": "00FF00", "points": [], "segments": [], "hints": [[], []])") + "]}",
       "level 1: no \"hints\" array of 4 parts"},
      {"{\"levels\": [" + level("1", R"("color": "00FF00", "points": [], "segments": [[1, 1e400]], "hints": [])") + "]}",
       ""},
      {std::string(kMaxLevelFileBytes + 1, ' '), ""},
      {"{\"levels\": [" + std::string(100, '[') + std::string(100, ']') + "]}", ""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseLevelFile(c.text, &error)) << c.expected;
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    // The message must stay on one line even when the refused text contains line breaks, as `good`
    // does.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

TEST(LevelFile, RefusesMorePointsThanTheCap) {
  std::string points;
  // Counting from 0 up to and including the cap gives 65 points, one too many; a comma goes before
  // each but the first.
  for (int i = 0; i <= kMaxPoints; ++i) points += (i ? ", " : "") + std::string("[1, 1]");
  std::string error;
  EXPECT_FALSE(ParseLevelFile(R"({"levels": [{"no": 1, "color": "000000", "points": [)" + points +
                                  R"(], "segments": [], "hints": [[], [], [], []]}]})",
                              &error));
  EXPECT_NE(error.find("65 points, more than 64"), std::string::npos) << error;
}

}  // namespace
}  // namespace zv::onegosketch
