// Every shipped Vuva zav Everara level has a path through all its blue nodes, and the levels grow.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "circles/generator.h"
#include "circles/solver.h"

namespace zv::circles {
namespace {

// Records a parse failure and returns an empty list, which the callers' size assertions catch
// before they touch a level. EXPECT is used because ASSERT works only in functions returning void.
LevelMetaH Shipped() {
  std::ifstream in(std::filesystem::path(ZORVEX_SOURCE_ASSET_DIR) / "levels" / "JoinTheCircles.json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto file = ParseCirclesLevels(text.str(), &error);
  EXPECT_TRUE(file) << error;
  return file ? *file : LevelMetaH{};
}

TEST(ShippedCirclesLevels, EveryLevelHasAPathThroughEveryBlueNode) {
  const LevelMetaH file = Shipped();
  ASSERT_GE(file.levels.size(), 200u);
  for (const Level& level : file.levels) {
    const NodeGrid grid = NodeGrid::Of(level.levelMeta);
    const SolveResult result = SolveGrid(grid);
    // A missing path means two things: with `exhausted` set the search gave up undecided,
    // otherwise it found that none exists. The assertion also guards the dereference below.
    ASSERT_TRUE(result.path) << "level " << level.id << (result.exhausted ? ": undecided" : ": no path");
    EXPECT_TRUE(IsFullPath(grid, *result.path)) << "level " << level.id;
  }
}

TEST(ShippedCirclesLevels, GridsAndWallsGrowAlongTheList) {
  const LevelMetaH file = Shipped();
  ASSERT_GE(file.levels.size(), 200u);
  const LevelMetaData& first = file.levels.front().levelMeta;
  EXPECT_EQ(first.totalnodes, 9);
  EXPECT_TRUE(first.redDotIndex.empty());
  int previousCells = 0;
  for (const Level& level : file.levels) {
    // Neighbouring levels may share a size; only a drop fails.
    EXPECT_GE(level.levelMeta.totalnodes, previousCells) << "level " << level.id;
    previousCells = level.levelMeta.totalnodes;
  }
  // Each tenth of the list has more walls on average than the one before it, and bigger grids.
  const std::size_t tenth = file.levels.size() / 10;
  // Below any possible count, so a first tenth without walls still passes.
  double previousReds = -1;
  for (std::size_t part = 0; part < 10; ++part) {
    double reds = 0;
    // The tenths are equally long, so comparing sums is comparing averages. Division rounds down:
    // with 205 levels each part has 20 and the last 5 are not counted.
    for (std::size_t i = part * tenth; i < (part + 1) * tenth; ++i) reds += static_cast<double>(file.levels[i].levelMeta.redDotIndex.size());
    EXPECT_GT(reds, previousReds) << "tenth " << part + 1;
    previousReds = reds;
  }
  EXPECT_EQ(file.levels.back().levelMeta.maxColumns, kLargestColumns);
  EXPECT_EQ(file.levels.back().levelMeta.maxRows, kLargestRows);
}

TEST(CirclesGenerator, PlansGrowAndTheOutputIsDeterministic) {
  int cells = 0;
  for (int i = 0; i < kShippedLevelCount; ++i) {
    const LevelPlan plan = PlanFor(i, kShippedLevelCount);
    // Checks the plans alone, without generating all the levels.
    EXPECT_GE(plan.columns * plan.rows, cells) << i;
    cells = plan.columns * plan.rows;
  }
  EXPECT_EQ(PlanFor(0, kShippedLevelCount).reds, 0);
  GeneratorOptions options;
  options.seed = 5;
  options.count = 2;  // a 3 x 3 grid and a 7 x 9 one
  // Two runs with equal options must agree, so output may depend only on the options. Comparing
  // the serialised text covers whatever would be written to the file.
  const LevelMetaH a = GenerateLevels(options), b = GenerateLevels(options);
  EXPECT_EQ(SerializeCirclesLevels(a), SerializeCirclesLevels(b));
  std::string error;
  // The generator's output must also be accepted by the parser that reads the shipped file.
  EXPECT_TRUE(ParseCirclesLevels(SerializeCirclesLevels(a), &error)) << error;
}

}  // namespace
}  // namespace zv::circles
