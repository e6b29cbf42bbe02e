// Progress: the keys a solved level writes (first solution, replay, the last level), the menu's
// reading of them, replay mode, and the mended restart after the last level.
#include <gtest/gtest.h>

#include "games/circles/flow/circles_flow_fixture.h"

namespace zv::circles {
namespace {

TEST_F(CirclesFlow, AFirstStartOpensAndSelectsLevelOneOnly) {
  Open();
  EXPECT_TRUE(Shown(ui->mainScreen));
  EXPECT_EQ(Int(kLevelKey), 1);
  EXPECT_EQ(menu->levelNumberTextForMainScreen->GetText(), "(1/" + std::to_string(menu->totalLevelsCount) + ")");
  EXPECT_EQ(ui->startButtonText->GetText(), "Start Game");
  EXPECT_FALSE(hubs.game->replayGame);
  EXPECT_TRUE(ShowsOnly(1, LevelMark::AvailableSelected));
  for (int level : {2, 3, 100, menu->totalLevelsCount}) EXPECT_TRUE(ShowsOnly(level, LevelMark::Locked)) << level;
}

TEST_F(CirclesFlow, SolvingALevelTheFirstTimeWritesItsKeys) {
  struct Case {
    int solved;           // levels solved before
    int level;            // the level then solved
    int storedAfter;      // "Level" afterwards
    bool unlocksNext;
  };
  Open();
  const int last = menu->totalLevelsCount;
  for (const Case& c : {Case{4, 5, 6, true}, Case{0, 1, 2, true}, Case{last - 1, last, 1, false}}) {
    Open(Solved(c.solved));
    ASSERT_EQ(Int(kLevelKey), c.level);
    Start();
    SolveBuiltLevel();
    EXPECT_EQ(Int(kLastCompletedKey), c.level);
    EXPECT_EQ(Int(kLevelKey), c.storedAfter);
    EXPECT_EQ(Pref(CompletedKey(c.level - 1)), kTrue);
    EXPECT_EQ(Pref(UnlockedKey(c.level)), c.unlocksNext ? kTrue : "") << c.level;
  }
}

TEST_F(CirclesFlow, AfterReopeningTheSolvedLevelsShowCompletedAndTheNextIsSelected) {
  Open(Solved(3));
  for (int level : {1, 2, 3}) EXPECT_TRUE(ShowsOnly(level, LevelMark::CompletedUnselected)) << level;
  EXPECT_TRUE(ShowsOnly(4, LevelMark::AvailableSelected));
  EXPECT_TRUE(ShowsOnly(5, LevelMark::Locked));
  EXPECT_EQ(Int(kLevelKey), 4);
  EXPECT_EQ(menu->levelNumberTextForMainScreen->GetText(), "(4/" + std::to_string(menu->totalLevelsCount) + ")");
}

TEST_F(CirclesFlow, ReplayingASolvedLevelUnlocksExactlyTheNextAndKeepsTheEarlierOnesOpen) {
  Open(Solved(3));
  Button(7).SelectLevel();  // locked: only the explanatory text of level 1 goes
  EXPECT_EQ(Int(kLevelKey), 4);
  EXPECT_TRUE(ShowsOnly(7, LevelMark::Locked));

  Button(1).SelectLevel();
  EXPECT_TRUE(hubs.game->replayGame);
  EXPECT_EQ(ui->startButtonText->GetText(), "Replay Game");
  EXPECT_TRUE(ShowsOnly(1, LevelMark::CompletedSelected));
  EXPECT_TRUE(ShowsOnly(4, LevelMark::AvailableUnselected));
  EXPECT_EQ(Int(kLevelKey), 1);
  Start();
  SolveBuiltLevel();
  EXPECT_EQ(Int(kLevelKey), 2);
  EXPECT_EQ(Int(kLastCompletedKey), 1);
  EXPECT_EQ(Pref(UnlockedKey(1)), kTrue);  // level 2, the next one
  EXPECT_EQ(Pref(UnlockedKey(4)), "");     // nothing beyond the progress
  EXPECT_EQ(Pref(UnlockedKey(2)), kTrue);  // untouched earlier keys

  // Next plays level 2 in replay mode still; the menu afterwards keeps 1..3 solved and 4 open.
  gameplay->LoadLevel();
  app->Seconds(0.6f);
  EXPECT_EQ(board->id, 2);
  EXPECT_TRUE(hubs.game->replayGame);
  ui->ShowMainScreen();
  app->Frames(1);
  for (int level : {1, 2, 3}) EXPECT_TRUE(ShowsOnly(level, LevelMark::CompletedUnselected)) << level;
  EXPECT_TRUE(ShowsOnly(4, LevelMark::AvailableSelected));

  Button(4).SelectLevel();
  EXPECT_FALSE(hubs.game->replayGame);
  EXPECT_EQ(ui->startButtonText->GetText(), "Start Game");
}

TEST_F(CirclesFlow, RestartAfterTheLastLevelRestartsTheLevelPlayed) {
  Open();
  const int last = menu->totalLevelsCount;
  Open(Solved(last - 1));
  Start();
  ASSERT_EQ(board->id, last);
  SolveBuiltLevel();
  ASSERT_EQ(Int(kLevelKey), 1);  // the level after the last is the first
  ASSERT_TRUE(app->Tap("//LevelCompleteScreen/Card/btnRestart"));
  app->Seconds(0.6f);
  EXPECT_EQ(Int(kLevelKey), last);
  EXPECT_EQ(board->id, last);
  EXPECT_EQ(board->nodes.size(), static_cast<std::size_t>(levels->levelData.levels.back().levelMeta.totalnodes));
  EXPECT_TRUE(hubs.game->replayGame);
  EXPECT_FALSE(hubs.game->gameCompleted);
  EXPECT_FALSE(Shown(ui->levelCompleteScreen));
}

TEST_F(CirclesFlow, NextAfterASolutionOpensTheFollowingLevelOnceWhateverTheTaps) {
  Open();
  Start();
  SolveBuiltLevel();
  ASSERT_TRUE(app->Tap("//LevelCompleteScreen/Card/btnNext"));
  app->Tap("//LevelCompleteScreen/Card/btnNext");  // a double tap acts once
  app->Tap("//LevelCompleteScreen/Card/btnRestart");
  app->Seconds(0.6f);
  EXPECT_EQ(Int(kLevelKey), 2);
  EXPECT_EQ(board->id, 2);
  EXPECT_EQ(ui->levelNumberText->GetText(), "Level 2");
  EXPECT_FALSE(hubs.game->gameCompleted);
  EXPECT_TRUE(input->Path().Cells().empty());
  EXPECT_TRUE(lines->allLine.empty());
}

}  // namespace
}  // namespace zv::circles
