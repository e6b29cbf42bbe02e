// The solver finds a full path where one exists and says so where none can.
#include <gtest/gtest.h>

#include "circles/solver.h"

namespace zv::circles {
namespace {

TEST(CirclesSolver, FindsFullPathsAndRefusesImpossibleGrids) {
  struct Case {
    const char* name;
    NodeGrid grid;
    bool solvable;
  } cases[] = {
      {"open 3 x 3", NodeGrid(3, 9, {}), true},
      {"ring round a red centre", NodeGrid(3, 9, {4}), true},
      {"red edge middle: colours unbalanced", NodeGrid(3, 9, {1}), false},
      {"a blue cell walled off", NodeGrid(3, 9, {1, 3}), false},
      {"three dead ends", NodeGrid(3, 9, {1, 7, 4}), false},
      {"open 7 x 9", NodeGrid(7, 63, {}), true},
      {"a single cell", NodeGrid(1, 1, {}), true},
  };
  for (const Case& c : cases) {
    const SolveResult result = SolveGrid(c.grid);
    EXPECT_FALSE(result.exhausted) << c.name;
    EXPECT_EQ(result.path.has_value(), c.solvable) << c.name;
    if (result.path) {
      EXPECT_TRUE(IsFullPath(c.grid, *result.path)) << c.name;
    }
  }
}

TEST(CirclesSolver, AFullPathChecksEveryStep) {
  const NodeGrid grid(2, 4, {});
  EXPECT_TRUE(IsFullPath(grid, {0, 1, 3, 2}));
  EXPECT_FALSE(IsFullPath(grid, {0, 3, 1, 2}));     // diagonal
  EXPECT_FALSE(IsFullPath(grid, {0, 1, 3}));        // a node left out
  EXPECT_FALSE(IsFullPath(grid, {0, 1, 0, 2}));     // a node twice
}

}  // namespace
}  // namespace zv::circles
