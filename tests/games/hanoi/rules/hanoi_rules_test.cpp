// Tower of Hanoi rules on plain data: the move rule, applying and reversing moves, the solver, the
// generated positions on the optimal path, the solved test and the level targets. No scene.
#include <gtest/gtest.h>

#include "games/common/move_history.h"
#include "games/hanoi/rules/hanoi_rules.h"

namespace zv::hanoi {
namespace {

// Optimal number of moves from `position` to every disk on tower 2 (IDs 1..n, 1 the largest).
int DistanceToGoal(const Position& position, int n) {
  std::vector<int> towerOf(static_cast<size_t>(n) + 1);
  for (int t = 0; t < kTowerCount; ++t)
    for (int id : position.towers[static_cast<size_t>(t)]) towerOf[static_cast<size_t>(id)] = t;
  int goal = kGoalTower, moves = 0;
  for (int id = 1; id <= n; ++id) {
    const int at = towerOf[static_cast<size_t>(id)];
    if (at == goal) continue;
    moves += 1 << (n - id);
    goal = 3 - goal - at;
  }
  return moves;
}

TEST(HanoiRules, MoveRule) {
  const Position p{{Tower{1, 3}, Tower{2}, Tower{}}};
  EXPECT_TRUE(CanPlace(3, {}));
  EXPECT_TRUE(CanPlace(3, {1, 2}));   // onto a larger disk
  EXPECT_FALSE(CanPlace(2, {1, 3}));  // onto a smaller disk
  EXPECT_FALSE(CanPlace(3, {3}));
  EXPECT_TRUE(IsLegal(p, 0, 1));   // disk 3 onto disk 2
  EXPECT_TRUE(IsLegal(p, 0, 2));   // onto the empty tower
  EXPECT_FALSE(IsLegal(p, 1, 0));  // disk 2 onto disk 3
  EXPECT_FALSE(IsLegal(p, 2, 0));  // nothing to move
  EXPECT_FALSE(IsLegal(p, 1, 1));  // the same tower
  EXPECT_FALSE(IsLegal(p, 0, 3));  // no such tower
  EXPECT_FALSE(IsLegal(p, -1, 0));
}

TEST(HanoiRules, ApplyingAndReversingMoves) {
  Position p = StartPosition(3);
  EXPECT_EQ(p.towers[0], (Tower{1, 2, 3}));
  const Position before = p;
  const Move m = ApplyMove(p, 0, 2);
  EXPECT_EQ(m, (Move{0, 2, 3}));
  EXPECT_EQ(p.towers[2], Tower{3});
  EXPECT_EQ(ApplyMove(p, 0, 2), Move{});  // 2 onto 3: refused, nothing changes
  EXPECT_EQ(p.towers[0], (Tower{1, 2}));
  const Move back = Reversed(m);
  EXPECT_EQ(ApplyMove(p, back.Tower1, back.Tower2), back);
  EXPECT_EQ(p, before);
  EXPECT_FALSE(IsSolved(p, 3));
  EXPECT_TRUE(IsSolved(Position{{Tower{}, Tower{}, Tower{1, 2}}}, 2));
  EXPECT_FALSE(IsSolved(Position{}, 0));  // no level
}

TEST(HanoiRules, SolverMovesEveryDiskToTheGoalLegally) {
  for (int n = 1; n <= 10; ++n) {
    const std::vector<Move> moves = Solve(n);
    ASSERT_EQ(static_cast<int>(moves.size()), (1 << n) - 1) << n << " disks";
    Position p = StartPosition(n);
    for (const Move& m : moves) {
      ASSERT_TRUE(IsLegal(p, m.Tower1, m.Tower2));
      ASSERT_EQ(p.towers[static_cast<size_t>(m.Tower1)].back(), m.Disk);
      ApplyMove(p, m.Tower1, m.Tower2);
    }
    EXPECT_TRUE(IsSolved(p, n));
    EXPECT_EQ(SolvedLevel(n).position, p);
  }
  EXPECT_TRUE(Solve(0).empty());
}

TEST(HanoiRules, EveryTakeBackLeavesAPositionOnTheOptimalPath) {
  for (int n = 2; n <= 10; ++n) {
    const int total = (1 << n) - 1;
    EXPECT_EQ(TakeBackMin(total), total / 2);
    EXPECT_EQ(TakeBackEnd(total), total);  // one past the largest: k is at most total - 1
    for (int k : {TakeBackMin(total), (total * 3) / 4, TakeBackEnd(total) - 1}) {
      Level level = SolvedLevel(n);
      TakeBack(level, k);
      ASSERT_EQ(static_cast<int>(level.todoMoves.size()), k);
      ASSERT_EQ(static_cast<int>(level.moves.size()), total - k);
      ASSERT_EQ(DistanceToGoal(level.position, n), k) << n << " disks, k " << k;
      ASSERT_FALSE(IsSolved(level.position, n));
      Position p = level.position;  // replaying the records, next one last, solves it
      for (auto it = level.todoMoves.rbegin(); it != level.todoMoves.rend(); ++it) {
        ASSERT_TRUE(IsLegal(p, it->Tower1, it->Tower2));
        ASSERT_EQ(ApplyMove(p, it->Tower1, it->Tower2), *it);
      }
      ASSERT_TRUE(IsSolved(p, n));
    }
  }
}

TEST(HanoiRules, UndoFromTheMoveHistoryRestoresThePosition) {
  Level level = SolvedLevel(4);
  TakeBack(level, 10);
  Position p = level.position;
  MoveHistory<Move> history;
  for (auto it = level.todoMoves.rbegin(); it != level.todoMoves.rbegin() + 4; ++it)
    history.Record(ApplyMove(p, it->Tower1, it->Tower2));
  ASSERT_EQ(history.Size(), 4u);
  while (std::optional<Move> last = history.TakeLast()) {
    const Move back = Reversed(*last);
    ASSERT_EQ(ApplyMove(p, back.Tower1, back.Tower2), back);
  }
  EXPECT_EQ(p, level.position);
  EXPECT_TRUE(history.Empty());
  EXPECT_FALSE(history.TakeLast());
}

TEST(HanoiLevel, DiskCountPerLevelBand) {
  const std::pair<int, int> cases[] = {{1, 2}, {2, 3}, {5, 3}, {6, 4}, {10, 4}, {11, 5}, {16, 5}, {17, 6},
                                       {23, 6}, {24, 7}, {40, 7}, {41, 8}, {55, 8}, {56, 9}, {80, 9}, {81, 10}, {100, 10}};
  for (auto [level, disks] : cases) EXPECT_EQ(DiskCountForLevel(level), disks) << "level " << level;
}

TEST(HanoiLevel, RequiredMovesAndTimeRoundHalvesToEven) {
  const std::pair<int, int> moves[] = {{5, 6}, {12, 14}, {2, 2}, {22, 26}, {1, 1}, {1022, 1226}};
  for (auto [k, r] : moves) EXPECT_EQ(RequiredMoves(k), r) << "k " << k;
  EXPECT_FLOAT_EQ(RequiredTime(7), 24.5f);
  EXPECT_FLOAT_EQ(RequiredTime(5), 17.5f);
  EXPECT_EQ(RoundHalfEven(24.5), 24);
  EXPECT_EQ(RoundHalfEven(17.5), 18);
  EXPECT_EQ(RoundHalfEven(25.5), 26);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(2.4), 2);
}

}  // namespace
}  // namespace zv::hanoi
