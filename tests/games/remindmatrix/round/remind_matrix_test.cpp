// Reduve Vivuzo on a headless hub: taps refused until the flash is over, a trial judged by its
// last counted tap, twelve trials to the results with the last one counted, the fitness-test
// result whenever the test is open, and no pending trial step outliving a restart or an exit.
#include <gtest/gtest.h>

#include <string>

#include "games/training/remindmatrix/remind_matrix_game.h"
#include "games/training/remindmatrix/remind_matrix_manager.h"
#include "hub/level_selection.h"
#include "hub/round/round_hub_fixture.h"

namespace zv {
namespace {

using RemindMatrix::CellState;
using RemindMatrix::Manager;

struct MatrixHub : testing::RoundHub {
  MatrixHub() {
    Open(BuildRemindMatrixGame);
    game = Manager::Instance.Get();
  }
  void StartGame() {
    ASSERT_TRUE(Tap("//btnStartGameWithoutLevel"));
    Seconds(1.95f);
    Frames(2);
  }
  // Waits until the running trial accepts taps.
  void UntilTapsCount() {
    for (int i = 0; i < 600 && !game->canClick; ++i) Frames(1);
    ASSERT_TRUE(game->canClick);
  }
  int CellIn(CellState state) const {
    const auto& cells = game->trials.Cells();
    for (size_t i = 0; i < cells.size(); ++i)
      if (cells[i] == state) return static_cast<int>(i);
    return -1;
  }
  bool TapCell(int index) { return Tap("//RemindMatrix/GameplayPanel/Grid/Cell" + std::to_string(index)); }
  // 'R' taps a target, 'W' a plain cell.
  void Taps(const char* taps) {
    for (const char* t = taps; *t; ++t) {
      ASSERT_TRUE(TapCell(CellIn(*t == 'R' ? CellState::Target : CellState::Plain)));
      Frames(1);
    }
  }
  Manager* game = nullptr;
};

TEST(RemindMatrixRound, TapsCountOnlyAfterTheFlashAndTheLastTapDecides) {
  MatrixHub hub;
  hub.StartGame();
  ASSERT_TRUE(hub.Find("//Grid"));
  EXPECT_EQ(hub.TextOf("//txtLevelNumber"), "Trials 1/12");
  EXPECT_TRUE(hub.TapCell(0));  // during the show: refused
  hub.Frames(1);
  EXPECT_EQ(hub.game->trials.clickedCells, 0);
  hub.Seconds(Manager::kShowSeconds + 0.1f);
  EXPECT_TRUE(hub.Shown(("//Grid/Cell" + std::to_string(hub.CellIn(CellState::Target)) + "/Flash").c_str()));
  EXPECT_FALSE(hub.game->canClick);
  hub.UntilTapsCount();
  hub.Taps("RWR");
  EXPECT_EQ(hub.game->trials.RightTrials, 1);
  EXPECT_EQ(hub.game->trials.Score, 100);
  EXPECT_EQ(hub.game->trials.levelID, 1);
  EXPECT_EQ(hub.Plays("Right"), 2);
  EXPECT_EQ(hub.Plays("Wrong"), 1);
  EXPECT_EQ(hub.Settings().GetInt("BestScore_RemindMatrix"), 100);
  EXPECT_EQ(hub.Settings().GetInt("BestStat_RemindMatrix"), 1);
  EXPECT_TRUE(hub.Find("//RightAnim"));
  EXPECT_FALSE(hub.game->canClick);
  hub.Seconds(Manager::kNextTrialDelay + 0.1f);
  EXPECT_EQ(hub.TextOf("//txtLevelNumber"), "Trials 2/12");
  EXPECT_EQ(hub.game->trials.Grid().targets, 4);  // the next, harder grid
}

TEST(RemindMatrixRound, TwelveTrialsEndTheGameWithTheLastTrialCounted) {
  for (const int fitnessTest : {0, 5}) {
    SCOPED_TRACE(fitnessTest);
    MatrixHub hub;
    hub.Settings().SetInt("FitnessTest", fitnessTest);
    hub.Settings().SetString("ShowFitTest", "");
    hub.StartGame();
    for (int trial = 1; trial <= 12; ++trial) {
      hub.UntilTapsCount();
      std::string taps(static_cast<size_t>(hub.game->trials.Grid().targets), 'R');
      hub.Taps(taps.c_str());
    }
    EXPECT_EQ(hub.Settings().GetInt("BestStat_RemindMatrix"), 12);
    EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
    EXPECT_TRUE(hub.Shown("//LevelFinishPlayAgainButton"));
    EXPECT_EQ(hub.TextOf("//AccurateTextValue"), "100%");
    EXPECT_TRUE(hub.Logged(ProgressionStatus::Complete, "RemindMatrix_Completed"));
    EXPECT_EQ(hub.Settings().GetInt("testRemindMatrix"), fitnessTest == 0 ? 5 : 0);
    if (fitnessTest == 0) {
      EXPECT_FLOAT_EQ(hub.Settings().GetFloat("testRemindMatrixResult"), 100.0f);
    }
    hub.Seconds(3);
    EXPECT_FALSE(hub.Find("//Grid"));  // no 13th trial
  }
}

TEST(RemindMatrixRound, NoPendingTrialStepOutlivesARestartOrAnExit) {
  for (const bool restart : {true, false}) {
    SCOPED_TRACE(restart ? "restart" : "exit");
    MatrixHub hub;
    hub.StartGame();
    hub.Seconds(0.5f);  // the flash still to come
    LevelSelection* selection = LevelSelection::Instance.Get();
    if (restart)
      selection->btnRestart();
    else
      selection->btnExitGame();
    hub.Frames(2);
    EXPECT_FALSE(hub.Find("//Grid"));
    hub.Seconds(1.5f);  // the old flash would have fired by now
    EXPECT_EQ(hub.game->trials.TotalTiles, 0);
    EXPECT_EQ(hub.game->trials.Trials, 1);
    if (!restart) {
      hub.Seconds(4);
      EXPECT_FALSE(hub.Find("//Grid"));
      EXPECT_EQ(hub.game->trials.TotalTiles, 0);
      continue;
    }
    hub.Seconds(2);  // the new game's countdown over: one fresh grid, flashed once
    hub.UntilTapsCount();
    EXPECT_EQ(hub.game->trials.TotalTiles, 3);
  }
}

}  // namespace
}  // namespace zv
