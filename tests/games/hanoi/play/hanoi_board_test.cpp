// The Tower of Hanoi board: generated positions on the optimal path, the move rule and its
// refusal, undo (with a disk in hand, back to the start), completion with the stored results,
// and the guarded states (take-back window, undo in flight, no move left), driven by taps.
#include <algorithm>
#include <cmath>
#include <map>

#include "games/hanoi/hanoi_targets.h"
#include "hanoi_board_fixture.h"
#include "platform/input/input.h"
#include "platform/render/sprite_renderer.h"

namespace zv::testing {
namespace {

TEST_F(HanoiBoardTest, EveryLevelShowsTheGeneratedPositionOnTheOptimalPath) {
  for (int level = 1; level <= menus->LevelCount; ++level) {
    Generate(level, 1000u + static_cast<uint32_t>(level));
    const int n = hanoi::DiskCountForLevel(level);
    const int total = (1 << n) - 1;
    const hanoi::Level& generated = Solver_TowerOfHanoi::Instance->level;
    const int k = static_cast<int>(generated.todoMoves.size());
    ASSERT_EQ(board->DiskCount, n);
    ASSERT_GE(k, total / 2) << "level " << level;
    ASSERT_LE(k, total - 1) << "level " << level;
    ASSERT_EQ(static_cast<int>(generated.moves.size()), total - k);
    ASSERT_EQ(Position(), generated.position) << "level " << level;  // the rules' position, shown
    ASSERT_EQ(Str(board->PossibleMovesInfo), hanoi::RequiredMovesInfo(hanoi::RequiredMoves(k)));
  }
  // Disks show their size rank: the bottom disk DiskCount, the top disk 1.
  Generate(3);
  EXPECT_EQ(app.scene.FindAllWithTag("Disk").size(), 3u);
  // and a few disks differ clearly in width, the larger number on the wider disk.
  std::map<int, float> widthOfId;
  for (int t = 0; t < 3; ++t)
    for (const Ref<GameObject>& d : Tower(t).AvailableDisks) {
      EXPECT_EQ(d->FindChild("Number")->GetComponent<TextMesh>()->GetText(), std::to_string(4 - IdOf(d)));
      widthOfId[IdOf(d)] = d->GetComponent<SpriteRenderer>()->size.x;
    }
  ASSERT_EQ(widthOfId.size(), 3u);
  EXPECT_GT(widthOfId[1] - widthOfId[2], 0.2f * widthOfId[1]);
  EXPECT_GT(widthOfId[2] - widthOfId[3], 0.2f * widthOfId[1]);
}

TEST_F(HanoiBoardTest, RefusedMoveKeepsTheDiskPickedAndTheSameTowerPutsItBack) {
  Generate(4);
  const Pegs start = Position();
  // A tower whose top disk is larger than another tower's top disk.
  int from = -1, onto = -1;
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b)
      if (a != b && !start.towers[a].empty() && !start.towers[b].empty() && start.towers[a].back() < start.towers[b].back()) from = a, onto = b;
  ASSERT_GE(from, 0);
  Renderer* rod = Tower(onto).refusalTarget->GetComponent<Renderer>();
  const Color rodColor = rod->GetColor();
  const Vec3 rodPlace = Tower(onto).refusalTarget->LocalPosition();
  ASSERT_TRUE(TapTower(from));
  ASSERT_TRUE(TapTower(onto));
  app.Frames(1);
  EXPECT_TRUE(board->CurrentDisk);
  EXPECT_EQ(board->Tower1, board->Towers[from]);
  EXPECT_FALSE(board->Tower2);
  EXPECT_TRUE(board->Message->ActiveSelf());
  EXPECT_EQ(board->Message->Child(0)->GetComponent<zv::Text>()->GetText(), "You cannot put a larger disk on a smaller one");
  app.Seconds(0.5f);
  EXPECT_FLOAT_EQ(board->CurrentDisk->Position().x, board->Towers[from]->Position().x);  // shake ended over its tower
  EXPECT_FALSE(board->CurrentDisk->GetComponent<DiskManager_TowerOfHanoi>()->shake);
  // A second refusal restarts the tower's animation; the tower ends where and as it was.
  ASSERT_TRUE(TapTower(onto));
  app.Frames(5);
  EXPECT_NE(rod->GetColor(), rodColor);
  app.Seconds(1);
  EXPECT_EQ(rod->GetColor(), rodColor);
  EXPECT_EQ(Tower(onto).refusalTarget->LocalPosition().x, rodPlace.x);
  app.Seconds(1);
  EXPECT_FALSE(board->Message->ActiveSelf());  // the strip hides after 2 s

  ASSERT_TRUE(TapTower(from));  // back down, not counted
  app.Seconds(kMoveSeconds);
  EXPECT_EQ(Position(), start);
  EXPECT_EQ(MoveCount(), 0);
  EXPECT_EQ(Str(board->MovesCountText), "0");
  EXPECT_FALSE(board->CurrentDisk);
}

TEST_F(HanoiBoardTest, UndoWithADiskInHandLowersItThenTakesBackOneMove) {
  Generate(4);
  const Pegs start = Position();
  const auto [a, b] = NextOptimalMove();
  Move(a, b);
  const Pegs afterOne = Position();
  // A second real move, then pick the disk just moved up again and ask for one undo.
  int second = -1, dest = -1;
  for (int x = 0; x < 3 && second < 0; ++x)
    for (int y = 0; y < 3; ++y)
      if (x != y && x != b && hanoi::IsLegal(afterOne, x, y)) { second = x; dest = y; break; }
  ASSERT_GE(second, 0);
  Move(second, dest);
  ASSERT_EQ(MoveCount(), 2);
  ASSERT_TRUE(TapTower(dest));
  app.Frames(3);
  Undo();
  EXPECT_TRUE(board->keepUndoing);
  app.Seconds(2 * kMoveSeconds);
  EXPECT_EQ(Position(), afterOne);  // the disk in hand went back, then exactly one move was undone
  EXPECT_EQ(MoveCount(), 1);
  EXPECT_EQ(Str(board->MovesCountText), "1");
  EXPECT_FALSE(board->keepUndoing);  // consumed when the undo started
  EXPECT_FALSE(board->isUndoing);

  Undo();
  app.Seconds(kMoveSeconds);
  EXPECT_EQ(Position(), start);
  EXPECT_EQ(MoveCount(), 0);
  EXPECT_EQ(Str(board->MovesCountText), "0");
  Undo();  // nothing left: inert
  EXPECT_FALSE(board->isUndoing);
  app.Seconds(0.5f);
  EXPECT_EQ(Position(), start);
  EXPECT_FALSE(board->CurrentDisk);
}

TEST_F(HanoiBoardTest, PressesWaitForTheTakeBackAndForAnUndoInFlight) {
  app.View().random->Seed(3);
  menus->selectedLevel = 6;
  board->GenLevelWithSolver();
  EXPECT_TRUE(board->Generating());
  for (int t = 0; t < 3; ++t) ASSERT_TRUE(TapTower(t));  // inside the 0.05 s take-back
  EXPECT_FALSE(board->CurrentDisk);
  app.Seconds(0.1f);
  EXPECT_FALSE(board->Generating());
  const Pegs start = Position();

  const auto [a, b] = NextOptimalMove();
  Move(a, b);
  Undo();
  // While the undone disk rises and travels, presses on any tower change nothing.
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(TapTower(i % 3));
  app.Seconds(kMoveSeconds);
  EXPECT_EQ(Position(), start);
  EXPECT_EQ(MoveCount(), 0);
  EXPECT_FALSE(board->CurrentDisk);
}

TEST_F(HanoiBoardTest, BlockingPanelsStopTheClockAndIgnorePresses) {
  Generate(2);
  app.Seconds(2);
  EXPECT_EQ(Str(board->TimerTextGP), "00:02");
  menuPanel->SetActive(true);
  const float before = board->timer;
  ASSERT_TRUE(TapTower(0));
  ASSERT_TRUE(TapTower(1));
  ASSERT_TRUE(TapTower(2));
  app.Seconds(1);
  EXPECT_FLOAT_EQ(board->timer, before);
  EXPECT_FALSE(board->CurrentDisk);
}

TEST_F(HanoiBoardTest, AutoSolveMoveAppliesTheRecordsAndStopsWhenNoneIsLeft) {
  Generate(5);
  const int k = static_cast<int>(TodoMoves().size());
  Input::Of(app.scene).KeySpace();  // the hardware space key applies one record
  app.Frames(1);
  EXPECT_EQ(static_cast<int>(TodoMoves().size()), k - 1);
  for (int i = 1; i < k; ++i) board->AutoSolveMove();
  EXPECT_EQ(Tower(2).AvailableDisks.size(), 3u);
  board->AutoSolveMove();  // no move left: nothing happens
  EXPECT_EQ(Tower(2).AvailableDisks.size(), 3u);
  EXPECT_EQ(MoveCount(), 0);  // nothing counted
  EXPECT_TRUE(board->UndoButton->ActiveSelf());  // and no completion test
}

TEST_F(HanoiBoardTest, AutoSolveMoveOffTheOptimalPathNeverStacksALargerDisk) {
  Generate(5);
  const auto next = NextOptimalMove();
  const Pegs start = Position();
  int from = -1, to = -1;
  for (int a = 0; a < 3 && from < 0; ++a)
    for (int b = 0; b < 3; ++b)
      if (a != b && std::make_pair(a, b) != next && hanoi::IsLegal(start, a, b)) { from = a; to = b; break; }
  ASSERT_GE(from, 0);
  Move(from, to);
  const int k = static_cast<int>(TodoMoves().size());
  for (int i = 0; i < k; ++i) {
    board->AutoSolveMove();
    for (const hanoi::Tower& tower : Position().towers)
      ASSERT_TRUE(std::is_sorted(tower.begin(), tower.end())) << "after auto move " << i;
  }
}

TEST_F(HanoiBoardTest, UndoNeverPullsADiskFromUnderAnAutoSolvedOne) {
  // A position where the player can put a disk X on the next record's destination and the record
  // then still stacks its (smaller) disk on top of X.
  int from = -1;
  hanoi::Move next;
  for (uint32_t seed = 1; seed < 200 && from < 0; ++seed) {
    Generate(10, seed);
    next = TodoMoves().back();
    const Pegs p = Position();
    for (int a = 0; a < 3; ++a) {
      if (a == next.Tower1 || !hanoi::IsLegal(p, a, next.Tower2)) continue;
      if (p.towers[a].back() < next.Disk) { from = a; break; }  // X is larger than the record's disk
    }
  }
  ASSERT_GE(from, 0);
  Move(from, next.Tower2);
  ASSERT_EQ(MoveCount(), 1);
  board->AutoSolveMove();
  const Pegs stacked = Position();
  ASSERT_EQ(stacked.towers[next.Tower2].back(), next.Disk);  // on top of the player's disk
  Undo();
  app.Seconds(kMoveSeconds);
  EXPECT_EQ(Position(), stacked);  // the player's disk stays under the other one
  EXPECT_EQ(MoveCount(), 0);  // the stale record is gone and the counter says so
  EXPECT_EQ(Str(board->MovesCountText), "0");
  EXPECT_FALSE(board->isUndoing);
  EXPECT_FALSE(board->CurrentDisk);
}

TEST_F(HanoiBoardTest, SolvingByTapsCompletesAndStoresTheResults) {
  Generate(9);
  const int k = static_cast<int>(TodoMoves().size());
  const int r = hanoi::RequiredMoves(k);
  const auto moves = TodoMoves();
  for (auto it = moves.rbegin(); it != moves.rend(); ++it) Move(it->Tower1, it->Tower2);
  ISettingsStore& s = app.Settings();
  EXPECT_FALSE(board->UndoButton->ActiveSelf());
  EXPECT_EQ(s.GetInt("thMovesCount_9"), k);
  EXPECT_EQ(s.GetInt("thPossibleMoves_9"), r);
  EXPECT_FLOAT_EQ(s.GetFloat("thRequiredTime_9"), 3.5f * r);
  EXPECT_GT(s.GetFloat("thUserTime_9"), 0);
  EXPECT_EQ(Str(board->PossibleTimeInfo), hanoi::AverageTimeInfo(hanoi::FormatNumber(3.5 * r)));  // unrounded
  EXPECT_EQ(Str(board->PossibeMovesCounterTextGP), std::to_string(k));
  EXPECT_EQ(Str(board->LevelNumberComplete), "1 Completed");  // the HUD's level number was never set
  EXPECT_EQ(s.GetInt("thBestMoves_9"), k);
  EXPECT_EQ(s.GetInt("thBestTotalMoves9"), r);
  // The board takes no more presses.
  ASSERT_TRUE(TapTower(2));
  EXPECT_FALSE(board->CurrentDisk);
}

TEST_F(HanoiBoardTest, CompletionTextsAndIndependentBests) {
  ISettingsStore& s = app.Settings();
  s.SetInt("thMovesCount_3", 7);
  s.SetInt("thPossibleMoves_3", 7);
  s.SetFloat("thRequiredTime_3", 24.5f);  // shown as 24
  s.SetFloat("thUserTime_3", 24.4f);
  board->getDataOnLevelAfterComplete(3);
  EXPECT_EQ(Str(board->BetterThanValueGP), "0%");
  EXPECT_EQ(Str(board->BetterThanInfoGP), "Nice Try ! Play Again to outperform your target");
  EXPECT_EQ(Str(board->PossibleTimeInfoGP), "You spent exactly the same time as the required time.");
  EXPECT_EQ(Str(board->PossibleTimeTextGP), "24 sec");
  EXPECT_EQ(Str(board->BestMovesText), "7");
  EXPECT_EQ(Str(board->BestTimeText), "24 Sec");

  // A faster replay with more moves: only the best time changes.
  s.SetInt("thMovesCount_3", 10);
  s.SetFloat("thUserTime_3", 15.2f);
  board->getDataOnLevelAfterComplete(3);
  EXPECT_EQ(s.GetInt("thBestMoves_3"), 7);
  EXPECT_EQ(s.GetInt("thBestTime_3"), 15);
  EXPECT_EQ(s.GetInt("thBestTotalTime_3"), 24);
  EXPECT_EQ(Str(board->BestMovesText), "7");
  EXPECT_EQ(Str(board->BestTimeText), "15 Sec");

  // The level menu of a completed level shows the bests.
  s.SetString("thLevel_Completed3", "Yes");
  Generate(3);
  EXPECT_EQ(Str(board->PossibeMovesCounterText), "7");
  EXPECT_EQ(Str(board->PossibleTimeText), "15 sec");
  EXPECT_EQ(Str(board->PossibleMovesInfo), "You made the exact number of moves required. Well done!");
}

TEST_F(HanoiBoardTest, LevelMenuStoresRoundedTargetsForANewLevel) {
  menuPanel->SetActive(true);
  Generate(7);
  const int r = hanoi::RequiredMoves(static_cast<int>(TodoMoves().size()));
  ISettingsStore& s = app.Settings();
  EXPECT_EQ(s.GetInt("thPossibleMoves_7"), r);
  EXPECT_EQ(Str(board->PossibeMovesCounterText), "--");
  EXPECT_EQ(Str(board->BetterThanInfo), "");
  const std::string info = hanoi::AverageTimeInfo(std::to_string(hanoi::RoundHalfEven(3.5 * r)));
  EXPECT_EQ(Str(board->PossibleTimeInfo), info);
  EXPECT_EQ(Str(board->PossibleTimeInfoGP), info);
}

TEST_F(HanoiBoardTest, FeelingTogglesAndAFreshLevelClearsThem) {
  ASSERT_EQ(board->FeelButtonsActive.size(), 3u);
  GameObject* easy = board->FeelButtonsActive[0].Get();
  ASSERT_EQ(easy->Name(), "Easy");
  board->btnSelectFeel(*easy);
  board->btnSelectFeel(*easy);
  board->btnSelectFeel(*easy);
  EXPECT_EQ(board->FeelList, std::vector<std::string>{"Easy"});
  EXPECT_TRUE(easy->Child(0)->ActiveSelf());
  Generate(1);
  EXPECT_TRUE(board->FeelList.empty());
  EXPECT_FALSE(easy->Child(0)->ActiveSelf());
}

}  // namespace
}  // namespace zv::testing
