// The level file: the shipped form reads back as written, and every record that breaks the
// board's rules is refused with a reason naming the level.
#include <gtest/gtest.h>

#include "games/flow/rules/flow_level.h"

namespace zv::ZuRoboticFlow {
namespace {

// A path is a string of steps from its colour's first dot. A's "RDRUR" covers 6 cells and B's
// "DDRURDRUU" covers 10, which together fill the 4 by 4 board.
const char* kGood = R"({"levels": [{"no": 1, "rows": ["A..A", "B..B", "....", "...."], "paths": ["RDRUR", "DDRURDRUU"]}]})";

// Wraps a single record, so a case below can spell out just the level it breaks.
std::string FileWith(const std::string& record) { return "{\"levels\": [" + record + "]}"; }

TEST(FlowLevelFile, ReadsAndWritesTheSameLevels) {
  std::string error;
  const std::optional<LevelFile> file = ParseLevelFile(kGood, &error);
  ASSERT_TRUE(file) << error;
  const Level& level = file->levels.at(0);
  EXPECT_EQ(level.width, 4);
  EXPECT_EQ(level.ColourCount(), 2);
  // From (1, 0) the steps lead down to (3, 0), then through (3, 1), (2, 1), (2, 2), (3, 2), (3, 3)
  // and (2, 3) to B's second dot at (1, 3).
  EXPECT_EQ(level.paths[1].back(), level.Index(1, 3));
  const std::optional<LevelFile> again = ParseLevelFile(SerializeLevelFile(*file), &error);
  ASSERT_TRUE(again) << error;
  // The parsed content is compared and not the text, so the writer may use other spacing than
  // kGood.
  EXPECT_EQ(again->levels.at(0).paths, level.paths);
  EXPECT_EQ(LevelRows(again->levels.at(0)), LevelRows(level));
}

TEST(FlowLevelFile, RefusesRecordsThatBreakTheRules) {
  // Each reason is only a part of the expected message. Most records break one rule of an
  // otherwise plausible level, so the order of the parser's checks can matter when a record breaks
  // several. For example, with "RDRUR" and "RRUR" B's first step enters (1, 1), which A already
  // holds, and the reason asks only for "path B".
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {"not json", "parse"},
      {"[1, 2]", "the top level is not an object"},
      {R"({"levels": []})", "no levels"},
      {FileWith(R"({"no": 2, "rows": ["A..A", "B..B", "....", "...."], "paths": ["RDRUR", "DDRURDRUU"]})"), "level 1: numbered 2"},
      {FileWith(R"({"no": 1, "rows": ["A.A", "B.B", "...", "..."], "paths": ["RR", "RR"]})"), "level 1: rows of 3 cells"},
      {FileWith(R"({"no": 1, "rows": ["A..A", "B..B", "...", "...."], "paths": ["RRR", "RRR"]})"), "level 1: row 3 has 3 cells"},
      {FileWith(R"({"no": 1, "rows": ["A..A", "B..B", "..x.", "...."], "paths": ["RRR", "RRR"]})"), "level 1: row 3 holds the character"},
      {FileWith(R"({"no": 1, "rows": ["A.AA", "B..B", "....", "...."], "paths": ["RR", "RRR"]})"), "colour A has more than two dots"},
      {FileWith(R"({"no": 1, "rows": ["A..A", "C..C", "....", "...."], "paths": ["RRR", "RRR"]})"), "colour B has 0 dots"},
      {FileWith(R"({"no": 1, "rows": ["A..A", "B..B", "....", "...."], "paths": ["URRR", "RRR"]})"), "path A leaves the board"},
      {FileWith(R"({"no": 1, "rows": ["A..A", "B#.B", "....", "...."], "paths": ["RDRUR", "RRR"]})"), "path A enters the obstacle"},
      {FileWith(R"({"no": 1, "rows": ["A..A", "B..B", "....", "...."], "paths": ["RRR", "RRR"]})"), "leave row 3 column 1 empty"},
      {FileWith(R"({"no": 1, "rows": ["A..A", "B..B", "....", "...."], "paths": ["RDRUR", "RRUR"]})"), "path B"},
      {FileWith(R"({"no": 1, "rows": ["A..A", "B..B", "....", "...."], "paths": ["RR", "RRR"]})"), "path A does not join its two dots"},
      {FileWith(R"({"no": 1, "rows": ["A..A", "B..B", "....", "...."]})"), "level 1: no \"paths\" array"},
      {FileWith(R"({"no": 1, "rows": ["A..A", "B..B", "....", "...."], "paths": ["RRR"]})"), "1 paths for 2 colours"},
      {FileWith(R"({"no": 1, "rows": ["....", "....", "....", "...."], "paths": ["R"]})"), "no dots"},
      {FileWith(R"({"no": 1, "rows": [4, 5], "paths": []})"), "\"rows\" holds 4, not a string"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Fresh for each case, so a message left by an earlier record cannot satisfy the search below.
    std::string error;
    EXPECT_FALSE(ParseLevelFile(c.text, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace zv::ZuRoboticFlow
