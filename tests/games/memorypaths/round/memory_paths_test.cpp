// Memory Paths on a headless hub with seeded randomness: the ball travelling the sequence while
// taps are refused, the houses tapped in its order, sequences growing by level, the first wrong
// tap ending the game with its results, the ball standing still while paused, and the mended
// restart: a restart, exit or game end during a sequence stops its ball and its pending
// generation, so two balls never travel and two sequences never overlap.
#include <gtest/gtest.h>

#include <string>

#include "games/training/memorypaths/memory_paths_game.h"
#include "games/training/memorypaths/memory_paths_manager.h"
#include "games/training/memorypaths/village_view.h"
#include "hub/round/round_hub_fixture.h"
#include "platform/core/rect_transform.h"

namespace zv {
namespace {

using MemoryPaths::BallPath;
using MemoryPaths::Manager;

struct PathsHub : testing::RoundHub {
  PathsHub() {
    Open(BuildMemoryPathsGame);
    game = Manager::Instance.Get();
  }
  void StartRound() { ASSERT_TRUE(StartAndCountDown()); }
  int Balls() const { return static_cast<int>(game->village->GetComponentsInChildren<BallPath>(true).size()); }
  int ShownHouses() const {
    int shown = 0;
    for (const Ref<MemoryPaths::HouseSelect>& house : game->Homes) shown += house->Object().ActiveSelf();
    return shown;
  }
  // Waits until the ball has travelled and gone (taps accepted).
  void WaitForTaps() {
    for (int i = 0; i < 60 * 30 && !game->canClick; ++i) Frames(1);
    ASSERT_TRUE(game->canClick);
  }
  bool TapHouse(int index) { return Tap("//House" + std::to_string(index)); }
  void TapSequence() {
    const std::vector<int> order = game->ClickHomes.Left();
    for (const int house : order) ASSERT_TRUE(TapHouse(house));
  }
  int WrongHouse() const {
    for (int i = 0; i < static_cast<int>(game->Homes.size()); ++i)
      if (game->Homes[static_cast<size_t>(i)]->Object().ActiveSelf() && i != game->ClickHomes.Left().front()) return i;
    return -1;
  }
  Manager* game = nullptr;
};

TEST(MemoryPathsRound, TheBallTravelsTheSequenceWhileTapsAreRefused) {
  PathsHub hub;
  hub.StartRound();
  ASSERT_TRUE(hub.game->currentBall);
  EXPECT_EQ(hub.ShownHouses(), 3);
  const std::vector<int> order = hub.game->ClickHomes.Left();
  ASSERT_EQ(order.size(), 3u);
  // The ball starts on the first house of the sequence.
  const BallPath& ball = *hub.game->currentBall;
  EXPECT_EQ(ball.waypoints.front(), hub.game->Homes[static_cast<size_t>(order[0])]->Object().Rect()->AnchoredPosition());
  ASSERT_TRUE(hub.TapHouse(order[0]));
  EXPECT_EQ(hub.game->Score, 0);
  EXPECT_EQ(hub.game->ClickHomes.Left().size(), 3u);
  EXPECT_EQ(hub.Plays("Right") + hub.Plays("Wrong"), 0);
  hub.WaitForTaps();
  hub.Frames(1);
  EXPECT_EQ(hub.Balls(), 0);
  ASSERT_TRUE(hub.TapHouse(order[0]));
  EXPECT_EQ(hub.game->Score, 50);
  EXPECT_EQ(hub.TextOf("//txtScore"), "50");
  EXPECT_EQ(hub.Settings().GetInt("BestScore_MemoryPath"), 50);  // kept at each right tap
  EXPECT_FLOAT_EQ(hub.hub->TimerFiller->GetFillAmount(), 1);     // no clock
}

TEST(MemoryPathsRound, TheBallStandsStillWhilePaused) {
  PathsHub hub;
  hub.StartRound();
  hub.Seconds(0.2f);
  ASSERT_TRUE(hub.Tap("//btnPause"));
  const Vec2 at = hub.game->currentBall->Object().Rect()->AnchoredPosition();
  hub.Seconds(1);
  EXPECT_EQ(hub.game->currentBall->Object().Rect()->AnchoredPosition(), at);
  ASSERT_TRUE(hub.Tap("//PausePanel/Card/btnPause"));
  hub.Seconds(0.2f);
  EXPECT_NE(hub.game->currentBall->Object().Rect()->AnchoredPosition(), at);
}

TEST(MemoryPathsRound, SequencesGrowByLevelAndStoreTheLevelCompleted) {
  PathsHub hub;
  hub.StartRound();
  hub.WaitForTaps();
  const int starts = hub.Plays("GameStart");
  hub.TapSequence();
  EXPECT_EQ(hub.game->Level, 1);
  EXPECT_EQ(hub.Settings().GetInt("BestStat_MemoryPath"), 0);  // the first sequence completes level 0
  EXPECT_EQ(hub.Plays("GameStart"), starts + 1);
  hub.Seconds(1.9f);
  EXPECT_FALSE(hub.game->currentBall);  // the next sequence comes 2 s later
  hub.Seconds(0.2f);
  ASSERT_TRUE(hub.game->currentBall);
  hub.WaitForTaps();
  hub.TapSequence();
  EXPECT_EQ(hub.Settings().GetInt("BestStat_MemoryPath"), 1);
  struct Case {
    int level;
    int houses;
  };
  for (const Case c : {Case{3, 3}, Case{4, 4}, Case{7, 5}, Case{11, 6}, Case{15, 6}, Case{16, 7}, Case{30, 7}}) {
    SCOPED_TRACE(c.level);
    hub.game->Level = c.level;
    hub.game->GenPuzzle(0);
    EXPECT_EQ(hub.ShownHouses(), c.houses);
    EXPECT_EQ(static_cast<int>(hub.game->ClickHomes.Left().size()), c.houses);
    EXPECT_EQ(hub.game->currentBall->waypoints.size(), static_cast<size_t>(c.houses));
    hub.Frames(1);
    EXPECT_EQ(hub.Balls(), 1);
  }
}

TEST(MemoryPathsRound, TheFirstWrongTapEndsTheGameWithTheExtraHouseCounted) {
  PathsHub hub;
  hub.StartRound();
  hub.WaitForTaps();
  hub.TapSequence();
  hub.Seconds(2.1f);
  hub.WaitForTaps();
  ASSERT_TRUE(hub.TapHouse(hub.WrongHouse()));
  EXPECT_FALSE(hub.game->canClick);
  EXPECT_EQ(hub.Plays("Wrong"), 1);
  EXPECT_TRUE(hub.Find("//Village/WrongAnim"));
  hub.Seconds(Manager::kResultsDelay);
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Complete, "MemoryPath_Completed"));
  EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
  EXPECT_EQ(hub.TextOf("//AccurateTextValue"), "43%");  // 3 / 7: 3 + 3 houses shown and one extra
  EXPECT_EQ(hub.TextOf("//FinishScoreText"), "Score: 150");
  EXPECT_FALSE(hub.hub->GameStarted);
}

// The fault mended: a new game started while a sequence is being shown (its ball travelling, or
// its generation waiting the 2 s after a completed sequence) used to leave the old ball and the
// old generation running beside the new ones. A restart, exit or game end now stops both.
TEST(MemoryPathsRound, ARestartExitOrGameEndStopsTheBallAndThePendingSequence) {
  enum class Stop { Restart, Exit, GameEnd };
  enum class During { Travel, NextWait };
  for (const During during : {During::Travel, During::NextWait})
    for (const Stop how : {Stop::Restart, Stop::Exit, Stop::GameEnd}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(during)) + "/" + std::to_string(static_cast<int>(how)));
      PathsHub hub;
      hub.StartRound();
      if (during == During::NextWait) {
        hub.WaitForTaps();
        hub.TapSequence();
        hub.Seconds(1);  // the next sequence is due in 1 s
        ASSERT_FALSE(hub.game->currentBall);
      } else {
        hub.Seconds(0.3f);
        ASSERT_TRUE(hub.game->currentBall);
      }
      switch (how) {
        case Stop::Restart:
          ASSERT_TRUE(hub.Tap("//btnPause"));
          ASSERT_TRUE(hub.Tap("//PausePanel/Card/btnRestart"));
          break;
        case Stop::Exit:
          ASSERT_TRUE(hub.Tap("//btnPause"));
          ASSERT_TRUE(hub.Tap("//btnExitGame"));
          break;
        case Stop::GameEnd:
          hub.game->canClick = true;  // a wrong tap while a sequence is under way
          hub.game->ClickHomes = MemoryPaths::HouseSequence({0});
          hub.game->Homes[1]->Object().SetActive(true);
          ASSERT_TRUE(hub.TapHouse(1));
          break;
      }
      hub.Frames(1);
      if (how != Stop::Restart) {
        EXPECT_EQ(hub.Balls(), 0);
      }
      // Long after: at most the one ball of the restarted game, with its one sequence of 3.
      for (int i = 0; i < 3 * 60; ++i) {
        hub.Frames(1);
        ASSERT_LE(hub.Balls(), how == Stop::Restart ? 1 : 0);
      }
      if (how == Stop::Restart) {
        EXPECT_EQ(hub.game->Level, 0);
        EXPECT_EQ(hub.ShownHouses(), 3);
        hub.WaitForTaps();
        EXPECT_EQ(hub.game->ClickHomes.Left().size(), 3u);
        EXPECT_EQ(hub.game->TotalHomes, 4);
        hub.Seconds(3);
        EXPECT_TRUE(hub.game->canClick);  // no late sequence of the old game takes over
        EXPECT_EQ(hub.game->TotalHomes, 4);
      } else {
        EXPECT_FALSE(hub.game->currentBall);
        EXPECT_FALSE(hub.game->canClick);
      }
    }
}

}  // namespace
}  // namespace zv
