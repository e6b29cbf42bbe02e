// Ball paths on mirror boards, the cells in front of each light and the dealt boards: every
// deal's ball turns at least once and leaves by a light other than its source.
#include "games/training/recallball/rules/mirror_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "games/recallball/rules/mirror_board_cases.h"
#include "games/training/recallball/rules/trials.h"
#include "platform/services/random.h"

namespace zv::RecallTheBall {
namespace {

// Checks path tracing against the shared table, then the numbering of lights, and then random
// deals from each template. The deal tests rely on the first two: they use CellsInFront and
// TracePath to judge what DealBoard returns. Fixed seeds make a failing deal repeatable.
int CellOf(const Board& board, cases::Cell c) { return board.CellAt(c.column, c.row); }

TEST(MirrorBoard, BallPathsOverATableOfBoards) {
  for (const cases::PathCase& c : cases::PathCases()) {
    SCOPED_TRACE(c.name);
    const Board board = cases::Parse(c.rows);
    const BallPath path = TracePath(board, LightOn(board.size, c.source.side, c.source.index));
    std::vector<int> bounces;
    for (cases::Cell cell : c.bounces) bounces.push_back(CellOf(board, cell));
    // Compares whole sequences, so a wrong order or a missed second strike fails even when the
    // exit light is right.
    EXPECT_EQ(path.bounces, bounces);
    EXPECT_EQ(path.exitLight, LightOn(board.size, c.exit.side, c.exit.index));
  }
}

TEST(MirrorBoard, LightsAreNumberedSideBySideAndFaceTheirRowOrColumn) {
  struct Case {
    Side side;
    int index;
    int light;
    std::vector<int> front;  // cells nearest first on a 3 × 3 board
  };
  // Lights run bottom, right, top, left, with size lights to a side: Top 1 on a 3 × 3 board is 2 *
  // 3 + 1 = 7. Cells run by row from the bottom left, so that light faces 7, 4, 1.
  const Case table[] = {{Side::Bottom, 2, 2, {2, 5, 8}},
                        {Side::Right, 0, 3, {2, 1, 0}},
                        {Side::Top, 1, 7, {7, 4, 1}},
                        {Side::Left, 2, 11, {6, 7, 8}}};
  for (const Case& c : table) {
    SCOPED_TRACE(c.light);
    EXPECT_EQ(LightOn(3, c.side, c.index), c.light);
    EXPECT_EQ(SideOf(3, c.light), c.side);
    EXPECT_EQ(IndexOf(3, c.light), c.index);
    EXPECT_EQ(CellsInFront(3, c.light), c.front);
  }
  EXPECT_EQ(LightCount(5), 20);
}

TEST(MirrorBoard, EveryDealTurnsTheBallAndLeavesByAnotherLight) {
  Random random(19);
  for (const BoardTemplate& tmpl : BoardTemplates()) {
    // Labels a failure with size and extra cells together, so size 3 with 2 extra cells reads 302.
    SCOPED_TRACE(tmpl.size * 100 + tmpl.extraCells);
    for (int deal = 0; deal < 200; ++deal) {
      const Deal dealt = DealBoard(tmpl, random);
      // Must stop the test on a mismatch, because cells numbered for tmpl.size index the dealt
      // board below.
      ASSERT_EQ(dealt.board.size, tmpl.size);
      EXPECT_EQ(dealt.board.MirrorCount(), 1 + tmpl.extraCells);
      const std::vector<int> front = CellsInFront(tmpl.size, dealt.source);
      // The ball runs straight until its first mirror, so one mirror in the source's row or column
      // is enough to make it turn.
      EXPECT_TRUE(std::any_of(front.begin(), front.end(),
                              [&](int cell) { return dealt.board.cells[static_cast<size_t>(cell)] != Tilt::None; }));
      const BallPath path = TracePath(dealt.board, dealt.source);
      EXPECT_FALSE(path.bounces.empty());
      EXPECT_GE(path.exitLight, 0);
      EXPECT_LT(path.exitLight, LightCount(tmpl.size));
      EXPECT_NE(path.exitLight, dealt.source);
    }
  }
}

TEST(MirrorBoard, DealsUseEveryLightAndBothTilts) {
  Random random(7);
  std::set<int> sources;
  std::set<Tilt> tilts;
  for (int i = 0; i < 400; ++i) {
    const Deal dealt = DealBoard({3, 2}, random);
    sources.insert(dealt.source);
    for (Tilt t : dealt.board.cells) tilts.insert(t);
  }
  // Four sides of three lights each.
  EXPECT_EQ(sources.size(), 12u);
  EXPECT_EQ(tilts.size(), 3u);  // none, rising, falling
}

TEST(MirrorBoard, AnUnknownSourceHasNoPath) {
  const Board board = Board::Empty(3);
  // Valid lights on this board are 0 to 11, so these lie just outside either end.
  for (int source : {-1, 12}) EXPECT_EQ(TracePath(board, source).exitLight, -1);
  EXPECT_EQ(TracePath(Board{}, 0).exitLight, -1);
}

}  // namespace
}  // namespace zv::RecallTheBall
