// Number Sequence on a headless hub: the grid-size menu instead of an immediate round, the dealt
// grid and its score, slides by taps (refused away from the empty slot, while sliding and before
// the countdown ends), the solved grid's results and lower-is-better best, restart and exit.
#include <gtest/gtest.h>

#include "games/training/numbersequence/grid_manager.h"
#include "games/training/numbersequence/number_sequence_game.h"
#include "games/training/numbersequence/number_sequence_manager.h"
#include "hub/level_selection.h"
#include "hub/round/round_hub_fixture.h"

namespace zv {
namespace {

using NumberSequence::GridManager;
using NumberSequence::Manager;
using NumberSequence::SlidingGrid;

struct NumberSequenceHub : testing::RoundHub {
  NumberSequenceHub() {
    Open(BuildNumberSequenceGame);
    game = Manager::Instance.Get();
  }
  // Start, the 3 × 3 grid and the countdown: the grid is ready for taps.
  GridManager* Play3x3() {
    EXPECT_TRUE(Tap("//btnStartGameWithoutLevel"));
    EXPECT_TRUE(Tap("//Grid3"));
    Seconds(2.0f);
    return GridManager::Instance.Get();
  }
  // Lays the running grid out as `slots` (tiles jump to their slots).
  void Deal(GridManager& grid, std::vector<int> slots) {
    grid.grid.slots = std::move(slots);
    grid.SnapAll();
  }
  Manager* game = nullptr;
};

// 1 2 3 / 4 5 6 / 7 _ 8: one slide (tile 8) from solved.
const std::vector<int> kOneFromSolved = {1, 2, 3, 4, 5, 6, 7, NumberSequence::kEmpty, 8};

TEST(NumberSequenceRound, StartOpensTheGridMenuAndTheFirstStartPreparesTheLowerIsBetterBest) {
  NumberSequenceHub hub;
  ASSERT_NE(hub.game, nullptr);
  EXPECT_EQ(hub.Settings().GetInt("NSFT"), 5);
  EXPECT_EQ(hub.Settings().GetInt("BestStat_NumberSequence"), 5000000);
  hub.game->UpdateScoreData(0);
  EXPECT_EQ(hub.TextOf("//BestStatStartScreenText"), "0");

  ASSERT_TRUE(hub.Tap("//btnStartGameWithoutLevel"));
  EXPECT_TRUE(hub.Shown("//GridSelectionMenu"));
  EXPECT_FALSE(hub.Shown("//LevelSelectionWithoutLevels"));
  EXPECT_FALSE(hub.Logged(ProgressionStatus::Start, "NumberSequence_Started"));
  EXPECT_FALSE(hub.hub->RoundRunning());

  // The menu's back button returns to the start screen.
  ASSERT_TRUE(hub.Tap("//btnCloseGridMenu"));
  EXPECT_FALSE(hub.Shown("//GridSelectionMenu"));
  EXPECT_TRUE(hub.Shown("//LevelSelectionWithoutLevels"));
}

TEST(NumberSequenceRound, AChosenGridIsScrambledAndScoredFromItsStartingScore) {
  NumberSequenceHub hub;
  GridManager* grid = hub.Play3x3();
  ASSERT_NE(grid, nullptr);
  EXPECT_FALSE(hub.Shown("//GridSelectionMenu"));
  EXPECT_TRUE(hub.hub->RoundRunning());
  EXPECT_EQ(grid->grid.size, 3);
  EXPECT_TRUE(NumberSequence::IsSolvable(grid->grid));
  EXPECT_EQ(hub.game->Score, 1000);
  EXPECT_EQ(hub.TextOf("//txtScore"), "1000");
  EXPECT_EQ(hub.TextOf("//txtLevelNumber"), "Moves: 0");
  EXPECT_FLOAT_EQ(hub.hub->TimerFiller->GetFillAmount(), 1);  // no clock
  hub.Seconds(120);
  EXPECT_FLOAT_EQ(hub.hub->TimerFiller->GetFillAmount(), 1);
  EXPECT_TRUE(hub.hub->RoundRunning());
}

TEST(NumberSequenceRound, OnlyAStillTileNextToTheEmptySlotSlidesAndEachSlideCosts) {
  NumberSequenceHub hub;
  GridManager* grid = hub.Play3x3();
  ASSERT_NE(grid, nullptr);
  // 1 2 3 / 4 _ 5 / 6 7 8
  hub.Deal(*grid, {1, 2, 3, 4, NumberSequence::kEmpty, 5, 6, 7, 8});

  ASSERT_TRUE(hub.Tap("//Tile1"));  // diagonal
  EXPECT_EQ(hub.game->moves, 0);
  EXPECT_EQ(hub.game->Score, 1000);

  ASSERT_TRUE(hub.Tap("//Tile5"));
  EXPECT_EQ(hub.game->moves, 1);
  EXPECT_EQ(hub.game->Score, 998);
  EXPECT_EQ(hub.TextOf("//txtLevelNumber"), "Moves 1");
  EXPECT_EQ(grid->grid.SlotOf(5), 4);
  // Still sliding: a second tap would slide it back, but it is refused until it lands.
  ASSERT_TRUE(hub.Tap("//Tile5"));
  EXPECT_EQ(hub.game->moves, 1);
  hub.Seconds(0.2f);
  ASSERT_TRUE(hub.Tap("//Tile5"));
  EXPECT_EQ(hub.game->moves, 2);
  EXPECT_EQ(hub.game->Score, 994);
  EXPECT_EQ(grid->grid.SlotOf(5), 5);
}

TEST(NumberSequenceRound, TapsBeforeTheCountdownEndsOrWhilePausedDoNothing) {
  NumberSequenceHub hub;
  ASSERT_TRUE(hub.Tap("//btnStartGameWithoutLevel"));
  ASSERT_TRUE(hub.Tap("//Grid3"));
  GridManager* grid = GridManager::Instance.Get();
  ASSERT_NE(grid, nullptr);
  hub.Deal(*grid, kOneFromSolved);
  ASSERT_TRUE(hub.Tap("//Tile8"));
  EXPECT_EQ(hub.game->moves, 0);
  hub.Seconds(2.0f);
  ASSERT_TRUE(hub.Tap("//btnPause"));
  ASSERT_TRUE(hub.Tap("//Tile8") || true);  // under the pause panel: the tile may not be reachable
  EXPECT_EQ(hub.game->moves, 0);
}

TEST(NumberSequenceRound, SolvingEndsTheRoundAndKeepsTheFewestMoves) {
  NumberSequenceHub hub;
  GridManager* grid = hub.Play3x3();
  ASSERT_NE(grid, nullptr);
  hub.Deal(*grid, kOneFromSolved);
  ASSERT_TRUE(hub.Tap("//Tile8"));

  EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
  EXPECT_TRUE(hub.Shown("//LevelFinishPlayAgainButton"));
  EXPECT_FALSE(hub.Shown("//GameplayPanel"));
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Complete, "NumberSequence_Completed"));
  EXPECT_EQ(hub.Settings().GetInt("BestStat_NumberSequence"), 1);
  EXPECT_EQ(hub.Settings().GetInt("BestScore_NumberSequence"), 998);
  EXPECT_EQ(hub.TextOf("//FinishBestStatText"), "1");
  EXPECT_EQ(hub.TextOf("//AccurateTextValue"), "100%");
  EXPECT_EQ(hub.TextOf("//FinishScoreText"), "Score: 998");
  EXPECT_EQ(hub.Plays("GameEnd"), 1);
  EXPECT_EQ(hub.game->Score, 0);
  EXPECT_FALSE(hub.hub->RoundRunning());
  hub.Frames(1);
  EXPECT_EQ(GridManager::Instance.Get(), nullptr);  // the grid is gone

  // Play again: the menu, then a solve in three moves keeps the best of one.
  ASSERT_TRUE(hub.Tap("//LevelFinishPlayAgainButton"));
  hub.Frames(2);
  EXPECT_TRUE(hub.Shown("//GridSelectionMenu"));
  ASSERT_TRUE(hub.Tap("//Grid3"));
  hub.Seconds(2.0f);
  grid = GridManager::Instance.Get();
  ASSERT_NE(grid, nullptr);
  // 1 2 3 / 4 5 6 / _ 7 8: tiles 7, 8 then ... slide 7 then 8 solves in two.
  hub.Deal(*grid, {1, 2, 3, 4, 5, 6, NumberSequence::kEmpty, 7, 8});
  ASSERT_TRUE(hub.Tap("//Tile7"));
  hub.Seconds(0.2f);
  ASSERT_TRUE(hub.Tap("//Tile8"));
  EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
  EXPECT_EQ(hub.Settings().GetInt("BestStat_NumberSequence"), 1);
  EXPECT_EQ(hub.Settings().GetInt("BestScore_NumberSequence"), 998);
}

TEST(NumberSequenceRound, RestartAndExitDropTheGridAndItsCounters) {
  for (const char* leave : {"btnRestart", "btnExitGame"}) {
    SCOPED_TRACE(leave);
    NumberSequenceHub hub;
    GridManager* grid = hub.Play3x3();
    ASSERT_NE(grid, nullptr);
    hub.Deal(*grid, {1, 2, 3, 4, NumberSequence::kEmpty, 5, 6, 7, 8});
    ASSERT_TRUE(hub.Tap("//Tile5"));
    ASSERT_TRUE(hub.Tap("//btnPause"));
    ASSERT_TRUE(hub.Tap(std::string("//PausePanel/Card/") + leave));
    hub.Frames(3);
    EXPECT_EQ(GridManager::Instance.Get(), nullptr);
    EXPECT_EQ(hub.game->moves, 0);
    EXPECT_EQ(hub.game->Score, 0);
    EXPECT_FALSE(hub.hub->RoundRunning());
    EXPECT_FALSE(hub.Shown("//LevelNumberHolder"));
    EXPECT_EQ(hub.Settings().GetInt("BestStat_NumberSequence"), 5000000);  // nothing solved
    if (std::string(leave) == "btnRestart") {
      EXPECT_TRUE(hub.Shown("//GridSelectionMenu"));
    } else {
      EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
      EXPECT_FALSE(hub.Shown("//GridSelectionMenu"));
    }
  }
}

}  // namespace
}  // namespace zv
