/*
 * Checks SolveLevel against a separate breadth-first search built on the game's own ApplyTap and
 * IsBoardSolved. Small dealt boards go through both, and the results must agree on solvability and
 * on the number of taps. ReplaySolution then confirms the moves themselves. Further tests cover
 * dead ends, search limits, malformed boards and refused taps.
 */
#include <deque>
#include <map>

#include <gtest/gtest.h>

#include "ballsort/generator.h"
#include "ballsort/solver.h"
#include "games/ballsort/rules/ball_sort_rules.h"
#include "platform/services/random.h"

namespace zv::zuballsort {
namespace {

using Board = std::vector<HolderBalls>;

Level MakeLevel(const Board& board) {
  Level level{1, {}};
  for (const HolderBalls& holder : board) level.map.push_back({holder});
  return level;
}

// Plain breadth-first search over every tap the rules allow: the shortest length, or -1.
int ShortestByBreadthFirst(const Board& start) {
  // Serves both as the set of boards already seen and as the tap count that reached each one.
  std::map<Board, int> taps{{start, 0}};
  std::deque<Board> queue{start};
  while (!queue.empty()) {
    const Board board = queue.front();
    queue.pop_front();
    // The queue hands out boards in order of tap count, so the first solved one is a shortest
    // solution.
    if (IsBoardSolved(board)) return taps[board];
    for (std::size_t from = 0; from < board.size(); ++from) {
      for (std::size_t to = 0; to < board.size(); ++to) {
        Board next = board;
        // ApplyTap changes both holders of the copy and returns 0 for a refused tap. Equal indices
        // are ruled out first, as both arguments would be the same holder.
        if (from == to || ApplyTap(next[from], next[to]) == 0) continue;
        // emplace leaves a known board alone, so its smaller or equal count stays and the search
        // ends even when taps can be undone.
        if (taps.emplace(next, taps[board] + 1).second) queue.push_back(next);
      }
    }
  }
  return -1;
}

TEST(BallSortSolver, FindsTheShortestSolutionOnTinyBoards) {
  Random random(11);
  int solvable = 0, unsolvable = 0;
  for (int round = 0; round < 60; ++round) {
    // The remainders mix the board shapes: round 9 gives 3 colours, 1 for `empties` and, since 9 %
    // 4 is 1, a moved ball.
    const int colours = 2 + round % 2;
    const int empties = round % 3 == 0 ? 1 : 2;
    Level level = DealLevel({colours, empties, 1}, random);
    if (round % 4 == 1) {  // partly filled holders too
      // Moving a ball instead of adding one keeps the number of each colour unchanged.
      level.map.back().values.push_back(level.map.front().values.back());
      level.map.front().values.pop_back();
    }
    Board board;
    for (const LevelColumn& column : level.map) board.push_back(column.values);
    const int expected = ShortestByBreadthFirst(board);
    const Solution solution = SolveLevel(level);
    if (expected < 0) {
      EXPECT_EQ(solution.result, Solution::Result::Unsolvable) << ::testing::PrintToString(board);
      ++unsolvable;
      continue;
    }
    ++solvable;
    ASSERT_TRUE(solution.Solved()) << ::testing::PrintToString(board);
    EXPECT_TRUE(solution.optimal);
    EXPECT_EQ(solution.taps, expected) << ::testing::PrintToString(board);
    // A correct count could still come with wrong moves, so the moves are replayed too.
    std::string error;
    EXPECT_TRUE(ReplaySolution(level, solution.moves, &error)) << error;
  }
  EXPECT_GT(solvable, 30);
  EXPECT_GT(unsolvable, 0);  // the deals include dead ends, so both answers are exercised
}

TEST(BallSortSolver, ProvesDeadEndsAndStopsAtItsLimit) {
  // No empty holder and no equal tops: not a single tap is allowed.
  EXPECT_EQ(SolveLevel(MakeLevel({{0, 1, 0, 1}, {1, 0, 1, 0}})).result, Solution::Result::Unsolvable);
  // Already solved: nothing to do.
  const Solution solved = SolveLevel(MakeLevel({{0, 0, 0, 0}, {}}));
  EXPECT_TRUE(solved.Solved());
  EXPECT_EQ(solved.taps, 0);
  // A big board with a tiny budget gives up rather than guessing.
  Random random(3);
  const Level big = DealLevel({12, 2, 1}, random);
  const Solution limited = SolveLevel(big, {.exactStates = 5, .fallbackStates = 5});
  // Running out of states proves nothing, so the result must differ from Unsolvable.
  EXPECT_EQ(limited.result, Solution::Result::GaveUp);
  // The fallback alone still solves it, by the rules.
  const Solution fallback = SolveLevel(big, {.exactStates = 0});
  ASSERT_TRUE(fallback.Solved());
  // With no exact states to search, nothing shows that the solution is shortest.
  EXPECT_FALSE(fallback.optimal);
  EXPECT_TRUE(ReplaySolution(big, fallback.moves));
}

// Covers five balls in one holder, a group id of 12, and one holder too many. Invalid keeps bad
// input apart from a proper board without a solution.
TEST(BallSortSolver, RefusesLevelsItCannotSearch) {
  EXPECT_EQ(SolveLevel(MakeLevel({{0, 0, 0, 0, 0}})).result, Solution::Result::Invalid);
  EXPECT_EQ(SolveLevel(MakeLevel({{12}})).result, Solution::Result::Invalid);
  EXPECT_EQ(SolveLevel(MakeLevel(Board(kMaxSolverHolders + 1))).result, Solution::Result::Invalid);
}

TEST(BallSortSolver, ReplayRejectsTapsTheRulesRefuse) {
  const Level level = MakeLevel({{0, 1}, {1, 0}, {}});
  std::string error;
  EXPECT_FALSE(ReplaySolution(level, {{0, 1}}, &error));  // 1 onto 0
  EXPECT_EQ(error, "tap 1 is not allowed");
  // This tap is allowed, but it leaves [0], [1,0] and [1].
  EXPECT_FALSE(ReplaySolution(level, {{0, 2}}, &error));
  EXPECT_EQ(error, "the board is not solved after the taps");
  // The board has three holders, so index 7 must be refused rather than looked up.
  EXPECT_FALSE(ReplaySolution(level, {{0, 7}}, &error));
}

}  // namespace
}  // namespace zv::zuballsort
