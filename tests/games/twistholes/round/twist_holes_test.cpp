// Zadod Evozo on a headless hub with seeded randomness: the first deal shown after 0.1 s hidden,
// stick taps lifting and placing disks that travel there, a deal played to its target by the
// rules' moves, a deal that already equals its target (recognised only after a move), the next
// deal a second later, the round's end, and a next deal still pending when the round is reset
// (restart, exit, round end), which never appears in the next round.
#include <gtest/gtest.h>

#include "games/training/twistholes/disk_mover.h"
#include "games/training/twistholes/stick_manager.h"
#include "games/training/twistholes/twist_holes_board.h"
#include "games/training/twistholes/twist_holes_game.h"
#include "games/training/twistholes/twist_holes_level_manager.h"
#include "hub/round/round_hub_fixture.h"

namespace zv {
namespace {

using TwistHoles::LevelManager;
using TwistHoles::Manager;
using TwistHoles::Move;
using TwistHoles::Stacks;

struct TwistHub : testing::RoundHub {
  TwistHub() {
    Open(BuildTwistHolesGame);
    game = LevelManager::Instance.Get();
  }
  void StartRound() {
    ASSERT_TRUE(Tap("//btnStartGameWithoutLevel"));
    Seconds(1.95f);
    Frames(7);  // the board's 0.1 s hidden
    ASSERT_TRUE(Board());
    ASSERT_TRUE(Board()->canPlay);
  }
  Manager* Board() const { return Manager::Instance.Get(); }
  bool TapStick(int stick) { return Tap("//Board/Stick" + std::to_string(stick + 1)); }
  // Taps the two sticks of a move and waits until the disk has landed.
  void Play(Move m) {
    ASSERT_TRUE(TapStick(m.from));
    ASSERT_TRUE(TapStick(m.to));
    Seconds(0.5f);
  }
  // The disks' colours on each stick, bottom first, as the scene shows them.
  Stacks OnSticks() const {
    Stacks s;
    for (int i = 0; i < TwistHoles::kSticks; ++i)
      for (const auto& disk : Board()->StickHolders[static_cast<size_t>(i)]->myDisks)
        s[static_cast<size_t>(i)].push_back(disk->colour);
    return s;
  }
  LevelManager* game = nullptr;
};

TEST(TwistHolesRound, TheFirstDealShowsAfterATenthOfASecondHidden) {
  TwistHub hub;
  ASSERT_TRUE(hub.Tap("//btnStartGameWithoutLevel"));
  hub.Seconds(1.95f);
  hub.Frames(1);
  ASSERT_TRUE(hub.game->currentLevel);
  EXPECT_FALSE(hub.game->currentLevel->ActiveSelf());
  EXPECT_EQ(hub.game->TotalGames, 0);
  hub.Frames(6);
  EXPECT_TRUE(hub.game->currentLevel->ActiveSelf());
  EXPECT_EQ(hub.game->TotalGames, 1);
  EXPECT_EQ(hub.OnSticks(), hub.Board()->deal.sticks);
  // Every target colour shows on its picture, bottom first.
  for (int s = 0; s < TwistHoles::kSticks; ++s) {
    GameObject* picture = hub.Board()->TargetHolders[static_cast<size_t>(s)].Get();
    int shown = 0;
    for (size_t i = 1; i < picture->ChildCount(); ++i) shown += picture->Child(i)->ActiveSelf();
    EXPECT_EQ(shown, static_cast<int>(hub.Board()->deal.targets[static_cast<size_t>(s)].size()));
  }
}

TEST(TwistHolesRound, TheRulesMovesPlayedByTapsSolveTheDealAndTheNextComesASecondLater) {
  TwistHub hub;
  hub.StartRound();
  const auto moves = TwistHoles::Solve(hub.Board()->deal.sticks, hub.Board()->deal.targets);
  ASSERT_TRUE(moves);
  if (moves->empty()) GTEST_SKIP() << "the seeded deal already equals its target";
  Ref<Manager> first = hub.Board();
  for (size_t i = 0; i + 1 < moves->size(); ++i) hub.Play((*moves)[i]);
  EXPECT_EQ(hub.game->Score, 0);
  hub.Play(moves->back());
  EXPECT_EQ(hub.OnSticks(), first->deal.targets);
  EXPECT_EQ(hub.game->Score, 50);
  EXPECT_EQ(hub.game->RightGames, 1);
  EXPECT_EQ(hub.TextOf("//txtScore"), "50");
  EXPECT_EQ(hub.Plays("Right"), 1);
  EXPECT_EQ(hub.Settings().GetInt("BestScore_TwistHoles"), 50);
  EXPECT_EQ(hub.Settings().GetInt("BestStat_TwistHoles"), 1);
  EXPECT_FALSE(first->canPlay);
  // Taps on the solved board are ignored.
  const int clicks = hub.Plays("Click");
  EXPECT_TRUE(hub.TapStick(0));
  EXPECT_EQ(hub.Plays("Click"), clicks);
  hub.Seconds(1.1f);
  EXPECT_FALSE(first);
  EXPECT_EQ(hub.game->TotalGames, 2);
  EXPECT_TRUE(hub.Board()->canPlay);
}

TEST(TwistHolesRound, ADealThatAlreadyEqualsItsTargetCountsOnlyAfterAMove) {
  TwistHub hub;
  hub.StartRound();
  const Stacks same{{{0, 1}, {2, 3}, {4}}};
  hub.Board()->Lay({same, same});
  hub.Frames(1);
  EXPECT_EQ(hub.OnSticks(), same);
  hub.Seconds(1);
  EXPECT_EQ(hub.game->Score, 0);
  // Lifting the top disk and putting it back on its own stick leaves every stick matching.
  hub.Play({1, 1});
  EXPECT_EQ(hub.OnSticks(), same);
  EXPECT_EQ(hub.game->Score, 50);
}

TEST(TwistHolesRound, TapsOnAnEmptyStickOrWhileADiskTravelsOnlyClick) {
  TwistHub hub;
  hub.StartRound();
  hub.Board()->Lay({{{{0, 1, 2, 3, 4}, {}, {}}}, {{{}, {}, {4, 3, 2, 1, 0}}}});
  hub.Frames(1);
  int clicks = hub.Plays("Click");
  EXPECT_TRUE(hub.TapStick(1));  // empty, nothing lifted
  EXPECT_EQ(hub.Plays("Click"), clicks + 1);
  EXPECT_FALSE(hub.Board()->currentDisk);
  EXPECT_TRUE(hub.TapStick(0));  // lifts purple
  ASSERT_TRUE(hub.Board()->currentDisk);
  EXPECT_EQ(hub.Board()->currentDisk->colour, 4);
  EXPECT_TRUE(hub.Board()->currentDisk->selected);
  EXPECT_TRUE(hub.TapStick(2));  // the destination
  EXPECT_TRUE(hub.TapStick(1));  // while it travels: a click only
  EXPECT_EQ(hub.Plays("Click"), clicks + 4);
  EXPECT_EQ(hub.Board()->Holder2.Get(), hub.Board()->StickHolders[2].Get());
  hub.Seconds(0.5f);
  EXPECT_EQ(hub.OnSticks(), (Stacks{{{0, 1, 2, 3}, {}, {4}}}));
  EXPECT_EQ(hub.Board()->StickHolders[2]->Object().Child(1)->Name(), "Purple");  // after the rod
  EXPECT_FALSE(hub.Board()->currentDisk);
}

TEST(TwistHolesRound, TapsCountOnlyWhileTheRoundRunsUnpaused) {
  TwistHub hub;
  hub.StartRound();
  Ref<Manager> board = hub.Board();
  ASSERT_TRUE(hub.Tap("//btnPause"));
  ASSERT_TRUE(board);
  const int clicks = hub.Plays("Click");
  // The pause panel covers the sticks; the board is handed the taps directly.
  for (auto& stick : board->StickHolders) board->TapStick(*stick);
  EXPECT_FALSE(board->currentDisk);
  EXPECT_EQ(hub.Plays("Click"), clicks);
}

TEST(TwistHolesRound, NinetySecondsEndTheRoundWithTheDealOnDisplayCounted) {
  TwistHub hub;
  hub.StartRound();
  hub.Seconds(88);
  EXPECT_FALSE(hub.Logged(ProgressionStatus::Complete, "TwistHoles_Completed"));
  hub.Seconds(2);
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Complete, "TwistHoles_Completed"));
  EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
  EXPECT_EQ(hub.TextOf("//AccurateTextValue"), "0%");
  EXPECT_TRUE(hub.game->gameover);
  hub.Frames(1);
  EXPECT_FALSE(hub.game->currentLevel);
  EXPECT_EQ(hub.game->TotalGames, 0);
  EXPECT_FALSE(hub.hub->GameStarted);
}

// A puzzle solved just before the round is reset leaves the next deal pending: the reset
// cancels it, so it never shows, is never counted and takes no tap in the next round.
TEST(TwistHolesRound, APendingNextDealDiesWithTheRound) {
  enum class Reset { Restart, Exit, RoundEnd };
  for (const Reset how : {Reset::Restart, Reset::Exit, Reset::RoundEnd}) {
    SCOPED_TRACE(static_cast<int>(how));
    TwistHub hub;
    hub.StartRound();
    const Stacks same{{{0, 1}, {2, 3}, {4}}};
    hub.Board()->Lay({same, same});
    if (how == Reset::RoundEnd) hub.Seconds(hub.game->timer - 0.6f);
    hub.Play({2, 2});
    ASSERT_EQ(hub.game->RightGames, 1);
    ASSERT_TRUE(hub.game->Dealing());
    switch (how) {
      case Reset::Restart:
        ASSERT_TRUE(hub.Tap("//btnPause"));
        ASSERT_TRUE(hub.Tap("//PausePanel/Card/btnRestart"));
        break;
      case Reset::Exit:
        ASSERT_TRUE(hub.Tap("//btnPause"));
        ASSERT_TRUE(hub.Tap("//btnExitGame"));
        break;
      case Reset::RoundEnd: hub.Seconds(0.5f); break;
    }
    ASSERT_FALSE(hub.game->started);
    EXPECT_FALSE(hub.game->Dealing());
    hub.Frames(1);
    EXPECT_FALSE(hub.game->currentLevel);
    hub.Seconds(1.2f);
    if (how != Reset::Restart) {
      EXPECT_FALSE(hub.game->currentLevel);
      EXPECT_EQ(hub.game->TotalGames, 0);
      continue;
    }
    // The restarted round deals its own first puzzle, once.
    hub.Seconds(2.2f);
    EXPECT_EQ(hub.game->TotalGames, 1);
    EXPECT_EQ(hub.game->RightGames, 0);
  }
}

}  // namespace
}  // namespace zv
