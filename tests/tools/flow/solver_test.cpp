// The solver counts what the board's completion test accepts: no way, one way, or more.
#include <gtest/gtest.h>

#include "flow/generator.h"
#include "flow/level_check.h"
#include "platform/services/random.h"

namespace zv::ZuRoboticFlow {
namespace {

Level Rows(const std::vector<std::string>& rows, const std::vector<std::string>& steps = {}) {
  std::string error;
  std::optional<Level> level = MakeLevel(1, rows, steps, &error);
  EXPECT_TRUE(level) << error;
  return level ? *level : Level{};
}

TEST(FlowSolver, CountsTheSolutionsThatFillTheBoard) {
  const struct {
    std::vector<std::string> rows;
    int solutions;
  } cases[] = {
      {{"A..A", "B..B", "C..C", "D..D"}, 1},  // every row forced
      {{"AB..", "....", "....", "..BA"}, 0},  // the pairs must cross
      {{"A..A", "B..B", "....", "...."}, 2},  // B snakes under A, or A bends into B's row
      {{"A...", "....", "....", "...A"}, 0},  // no path fills a board between two like corners
      {{"A..A", "B#.B", "C..C", "D..D"}, 0},  // B is walled in
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows[0] + "/" + c.rows[1]);
    EXPECT_EQ(Solve(Rows(c.rows)).solutions, c.solutions);
  }
}

TEST(FlowSolver, NamesWhatIsWrongWithALevel) {
  SolveResult result;
  EXPECT_EQ(CheckUnique(Rows({"A..A", "B..B", "C..C", "D..D"}, {"RRR", "RRR", "RRR", "RRR"}), result), "");
  EXPECT_EQ(CheckUnique(Rows({"A..A", "B..B", "....", "...."}, {"RDRUR", "DDRURDRUU"}), result),
            "has more than one solution");
  EXPECT_EQ(CheckUnique(Rows({"AB..", "....", "....", "..BA"}), result), "has no solution");
  EXPECT_NE(CheckLevelFile(R"({"levels": [{"no": 1, "rows": ["A...", "....", "....", "...A"], "paths": ["RRRDDD"]}]})")
                .error.find("level 1"),
            std::string::npos);
}

TEST(FlowGenerator, MakesUniqueLevelsOfTheAskedSize) {
  Random random(3);
  const BoardBand band{7, 8, 1, 3, 12, 12};
  int made = 0;
  for (int attempt = 0; attempt < 200 && made < 3; ++attempt) {
    const std::optional<GeneratedLevel> level = GenerateLevel(band, attempt % 4, random);
    if (!level) continue;
    ++made;
    EXPECT_EQ(level->level.width, 7);
    EXPECT_EQ(level->level.height, 8);
    SolveResult result;
    EXPECT_EQ(CheckUnique(level->level, result), "");
  }
  EXPECT_EQ(made, 3);
}

}  // namespace
}  // namespace zv::ZuRoboticFlow
