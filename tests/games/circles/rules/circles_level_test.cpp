// The level file reader: what it keeps, and the files it refuses with a reason.
#include <gtest/gtest.h>

#include "games/circles/rules/circles_level.h"

namespace zv::circles {
namespace {

// Feeds hand-built JSON text to ParseCirclesLevels and checks both outcomes: a list of levels, or
// no result and a reason in the error string. Entry wraps one levelMeta object with its id, and
// File wraps the entries in the levels array, so a test spells out just the part it is about. The
// round trip and some of the refused files share one valid grid, so what is refused there comes
// from the id or from the other entry.
std::string Entry(int id, const std::string& meta) { return "{\"id\": " + std::to_string(id) + ", \"levelMeta\": " + meta + "}"; }
std::string File(const std::string& entries) { return "{\"levels\": [" + entries + "]}"; }
// The counts have to agree: 3 x 3 gives 9 nodes, and the one red node at index 4 leaves 8 blue.
const std::string kGrid3 =
    R"({"maxRows": 3, "maxColumns": 3, "noOfBlueDots": 8, "noOfRedDots": 1, "gridSpacing_XValue": 36,
        "gridSpacing_YValue": 30.5, "totalnodes": 9, "levelScale": 1.5, "scrolVal": 0.25, "redDotIndex": [4]})";

TEST(CirclesLevelFile, ReadsEveryFieldAndRoundTrips) {
  std::string error;
  const auto file = ParseCirclesLevels(File(Entry(1, kGrid3) + "," + Entry(2, kGrid3)), &error);
  ASSERT_TRUE(file) << error;
  ASSERT_EQ(file->levels.size(), 2u);
  const LevelMetaData& m = file->levels[0].levelMeta;
  EXPECT_EQ(file->levels[1].id, 2);
  EXPECT_EQ(m.maxColumns, 3);
  EXPECT_EQ(m.totalnodes, 9);
  EXPECT_EQ(m.noOfBlueDots, 8);
  EXPECT_FLOAT_EQ(m.gridSpacing_YValue, 30.5f);
  EXPECT_FLOAT_EQ(m.levelScale, 1.5f);
  EXPECT_FLOAT_EQ(m.scrolVal, 0.25f);
  EXPECT_EQ(m.redDotIndex, std::vector<int>{4});

  // The written text goes through the same checks as a level file, so a required field lost in
  // writing would fail here.
  const auto again = ParseCirclesLevels(SerializeCirclesLevels(*file), &error);
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(again->levels[0].levelMeta.redDotIndex, m.redDotIndex);
  EXPECT_FLOAT_EQ(again->levels[0].levelMeta.gridSpacing_YValue, 30.5f);
}

TEST(CirclesLevelFile, AMissingRedListMeansNoRedNodes) {
  // With no red nodes all 4 cells count as blue; levelScale is left out as well and falls back to
  // 1.
  const auto file = ParseCirclesLevels(
      File(Entry(1, R"({"maxRows": 2, "maxColumns": 2, "noOfBlueDots": 4, "totalnodes": 4})")));
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->levels[0].levelMeta.redDotIndex.empty());
  EXPECT_FLOAT_EQ(file->levels[0].levelMeta.levelScale, 1.0f);
}

TEST(CirclesLevelFile, RefusesBrokenFilesWithTheReason) {
  const std::string blue7 = R"({"maxRows": 3, "maxColumns": 3, "noOfBlueDots": 7, "totalnodes": 9, "redDotIndex": [4]})";
  // Red indexes count from 0, so a grid of 9 ends at 8 and 9 is the first one outside.
  const std::string redOutside = R"({"maxRows": 3, "maxColumns": 3, "noOfBlueDots": 8, "totalnodes": 9, "redDotIndex": [9]})";
  // 1 x 11 matches both node counts, which leaves the width as the only rule broken.
  const std::string wide = R"({"maxRows": 1, "maxColumns": 11, "noOfBlueDots": 11, "totalnodes": 11})";
  // The number is too large for a 32-bit int, so it has to be refused and not cut down to some
  // other count.
  const std::string huge = R"({"maxRows": 3, "maxColumns": 3, "noOfBlueDots": 8, "totalnodes": 99999999999})";
  const std::string textScale = R"({"maxRows": 1, "maxColumns": 1, "noOfBlueDots": 1, "totalnodes": 1, "levelScale": "big"})";
  struct Case {
    std::string text, reason;
  } cases[] = {
      {"{\"levels\": [", "unexpected end"},
      {"[]", "top level is not an object"},
      {"{\"level\": []}", "no \"levels\" array"},
      {File(""), "no levels"},
      {File(Entry(2, kGrid3)), "level 1: numbered 2 where 1 was expected"},
      {File(Entry(1, blue7)), "level 1: \"noOfBlueDots\" 7 where the grid has 8 blue nodes"},
      {File(Entry(1, kGrid3) + "," + Entry(2, redOutside)), "level 2: red index 9 outside the grid of 9"},
      {File(Entry(1, wide)), "\"maxColumns\" 11 outside 1..10"},
      {File(Entry(1, huge)), "\"totalnodes\""},
      {File(Entry(1, textScale)), "\"levelScale\" \"big\" is not a number"},
      {File("{\"id\": 1}"), "no \"levelMeta\" object"},
      {File("{\"id\": 1, \"levelMeta\": {\"maxRows\": 1}}"), "no \"maxColumns\""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseCirclesLevels(c.text, &error)) << c.text;
    // The reason is looked for as a part of the message, so text around it may differ.
    EXPECT_NE(error.find(c.reason), std::string::npos) << "got: " << error << "\nfor: " << c.text;
  }
}

}  // namespace
}  // namespace zv::circles
