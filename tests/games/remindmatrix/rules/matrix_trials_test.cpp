// Reduve Vivuzo's trials: one tap per flashed cell, wrong taps counted, found cells not, the
// template step up after a successful trial and down after a failed one within the list, the
// twelfth trial counted like the others, accuracy over cells.
#include <gtest/gtest.h>

#include <vector>

#include "games/training/remindmatrix/rules/matrix_trials.h"
#include "platform/services/random.h"

namespace zv::RemindMatrix {
namespace {

int FindCell(const MatrixTrials& game, CellState state) {
  const auto& cells = game.Cells();
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i] == state) return static_cast<int>(i);
  return -1;
}

// Taps 'R' (a target), 'W' (a plain cell) in turn; returns the last result.
TapResult Play(MatrixTrials& game, const char* taps) {
  TapResult last;
  for (const char* t = taps; *t; ++t) last = game.Tap(FindCell(game, *t == 'R' ? CellState::Target : CellState::Plain));
  return last;
}

TEST(MatrixTrials, TheLastCountedTapDecidesTheTrial) {
  struct Case {
    const char* taps;
    bool successful;
    int rightTiles;
  };
  for (const Case c : {Case{"RWR", true, 2}, Case{"RRW", false, 2}, Case{"RRR", true, 3}, Case{"WWW", false, 0}}) {
    SCOPED_TRACE(c.taps);
    Random random(7);
    MatrixTrials game;
    game.BeginTrial(random);
    ASSERT_EQ(game.Grid().targets, 3);
    const TapResult end = Play(game, c.taps);
    EXPECT_TRUE(end.trialEnded);
    EXPECT_EQ(end.successful, c.successful);
    EXPECT_EQ(game.RightTiles, c.rightTiles);
    EXPECT_EQ(game.Score, c.rightTiles * kPointsPerCell);
    EXPECT_EQ(game.RightTrials, c.successful ? 1 : 0);
    EXPECT_EQ(game.Trials, 2);
    EXPECT_EQ(FindCell(game, CellState::Target), -1);  // missed targets revealed
    EXPECT_EQ(game.levelID, c.successful ? 1 : 0);     // a failure on the first grid stays there
  }
}

TEST(MatrixTrials, APlainCellUsesATapEachTimeAndAFoundCellNone) {
  Random random(3);
  MatrixTrials game;
  game.BeginTrial(random);
  const int target = FindCell(game, CellState::Target);
  const int plain = FindCell(game, CellState::Plain);
  EXPECT_EQ(game.Tap(target).outcome, TapOutcome::Right);
  EXPECT_EQ(game.Tap(target).outcome, TapOutcome::Ignored);
  EXPECT_EQ(game.clickedCells, 1);
  EXPECT_EQ(game.Tap(plain).outcome, TapOutcome::Wrong);
  const TapResult third = game.Tap(plain);
  EXPECT_EQ(third.outcome, TapOutcome::Wrong);
  EXPECT_EQ(game.Cells()[static_cast<size_t>(plain)], CellState::Plain);
  EXPECT_TRUE(third.trialEnded);
  EXPECT_FALSE(third.successful);
  EXPECT_EQ(game.Tap(-1).outcome, TapOutcome::Ignored);
}

TEST(MatrixTrials, TemplatesStepWithinTheListAndTheTwelfthTrialCounts) {
  const GridTemplate two[] = {{2, 2, 1}, {3, 3, 2}};
  Random random(11);
  MatrixTrials game(two);
  std::vector<int> levels;
  for (int trial = 1; trial <= kTrialCount; ++trial) {
    game.BeginTrial(random);
    levels.push_back(game.gridLevel);
    const TapResult end = Play(game, game.Grid().targets == 1 ? "R" : "RR");
    ASSERT_TRUE(end.trialEnded);
    EXPECT_EQ(end.gameOver, trial == kTrialCount);
  }
  EXPECT_EQ(levels.front(), 0);
  EXPECT_EQ(levels.back(), 1);  // success on the last template keeps it
  EXPECT_EQ(game.RightTrials, kTrialCount);  // the last trial included
  EXPECT_TRUE(game.Over());
  EXPECT_EQ(game.Trials, kTrialCount + 1);
  const int total = game.TotalTiles;
  game.BeginTrial(random);  // no 13th trial
  EXPECT_EQ(game.TotalTiles, total);
  EXPECT_EQ(game.Tap(0).outcome, TapOutcome::Ignored);
}

TEST(MatrixTrials, AccuracyCountsCellsAndResetClearsTheGame) {
  Random random(5);
  MatrixTrials game;
  EXPECT_EQ(game.Accuracy(), 0);
  game.BeginTrial(random);
  Play(game, "RWW");
  EXPECT_NEAR(game.Accuracy(), 100.0f / 3, 1e-4);
  game.ResetGameData();
  EXPECT_EQ(game.Trials, 1);
  EXPECT_EQ(game.levelID, 0);
  EXPECT_EQ(game.TotalTiles + game.RightTiles + game.RightTrials + game.Score, 0);
  EXPECT_FALSE(game.HasGrid());
}

TEST(MatrixTrials, GridTemplatesGrowInDifficulty) {
  const auto templates = GridTemplates();
  for (size_t i = 1; i < templates.size(); ++i) {
    EXPECT_GE(templates[i].targets, templates[i - 1].targets);
    EXPECT_GE(templates[i].CellCount(), templates[i - 1].CellCount());
    EXPECT_LT(templates[i].targets, templates[i].CellCount());
  }
}

}  // namespace
}  // namespace zv::RemindMatrix
