// Vozezod Adoz played through the whole app: drags on the board, the completion and its keys,
// the cell check's message, the level flow keys (next, replay, restart, back) and refused level
// files.
#include "robotic_flow_fixture.h"

#include "app/shown.h"

namespace zv::ZuRoboticFlow {
namespace {

// Two small levels: the second is the first's rows turned upside down.
const char* kTwoLevels = R"({"levels": [
{"no": 1, "rows": ["A..A", "B..B", "....", "...."], "paths": ["RDRUR", "DDRURDRUU"]},
{"no": 2, "rows": ["....", "....", "B..B", "A..A"], "paths": ["RURDR", "UURDRURDD"]}
]})";

TEST_F(RoboticFlowApp, FirstRunSelectsLevelOne) {
  Open();
  EXPECT_EQ(Pref("rfLevel_1"), "Unlocked");
  // FlowProgress(0) writes rfLevel_1 but leaves rfCurrentLevel unset, so this 1 does not come from
  // the fixture.
  EXPECT_EQ(CurrentLevel(), 1);
  EXPECT_EQ(manager->selectedLevel, 1);
  // Open() without a level text uses the default levels. The lower bound lets levels be added, and
  // the counter text below is built from the actual count.
  EXPECT_GE(manager->LevelCount, 300);
  EXPECT_EQ(manager->levelNumber->GetText(), "(1/" + std::to_string(manager->LevelCount) + ")");
  EXPECT_TRUE(Shown(manager->MainMenuPanel));
  EXPECT_TRUE(Shown(manager->PlayButton));
  EXPECT_FALSE(Shown(manager->ReplayButton));
  EXPECT_FALSE(manager->CurrentLevel);
}

TEST_F(RoboticFlowApp, SolvingLevelOneByDragsCompletesItAndUnlocksTheNext) {
  Open();
  Play();
  EXPECT_TRUE(Logged(ProgressionStatus::Start, "RoboticFlow_Started"));
  EXPECT_EQ(manager->LevelNumberGP->GetText(), "1");
  Solve();
  EXPECT_TRUE(manager->levelCompleted);
  EXPECT_TRUE(Logged(ProgressionStatus::Complete, "RoboticFlow_Completed"));
  EXPECT_EQ(CurrentLevel(), 2);
  EXPECT_EQ(Pref("rfLevel_Completed1"), "Yes");
  EXPECT_EQ(Pref("rfLevel_2"), "Unlocked");
  // Both halves use the level's own colour count, so the check holds whatever level 1 contains.
  EXPECT_EQ(manager->PairsText->GetText(), std::to_string(Rules().GetLevel().ColourCount()) + "/" +
                                               std::to_string(Rules().GetLevel().ColourCount()));
  EXPECT_EQ(manager->FilledText->GetText(), "100%");
  // The keys and counters above change as soon as the last path is drawn, but the panel comes
  // later, so time must pass before it can be checked.
  app->Seconds(1);
  EXPECT_TRUE(Shown(manager->LevelCompletePanel));
  EXPECT_EQ(manager->LevelNumberComplete->GetText(), "1");
  // Presses on the solved board are ignored.
  const std::vector<int> first = Rules().GetLevel().paths[0];
  // Hidden by hand so that the press is refused by the solved board and not merely covered by the
  // panel. On an unsolved board, pressing a dot wipes its colour, so a pair that is still
  // connected proves the press was ignored.
  manager->LevelCompletePanel->SetActive(false);
  Drag({first.front()});
  EXPECT_TRUE(Rules().Connected(first.front()));
  manager->LevelCompletePanel->SetActive(true);
  // Next (pressed twice: the panel's buttons act once) builds level 2.
  ASSERT_TRUE(app->Tap("//LevelCompletePanel/Card/StartLevel"));
  // The result is left unchecked because only the effect matters: a second advance would make
  // selectedLevel 3.
  app->Tap("//LevelCompletePanel/Card/StartLevel");
  app->Frames(2);
  EXPECT_EQ(manager->selectedLevel, 2);
  EXPECT_EQ(manager->LevelNumberGP->GetText(), "2");
  EXPECT_EQ(Rules().GetLevel().no, 2);
  EXPECT_FALSE(Shown(manager->LevelCompletePanel));
  EXPECT_FALSE(manager->levelCompleted);
  EXPECT_EQ(CurrentLevel(), 2);
}

TEST_F(RoboticFlowApp, JoinedPairsWithCellsLeftShowTheMessage) {
  Open(0, kTwoLevels);
  Play();
  // Two straight rows join both pairs but cover only 8 of the 16 cells, hence "2/2" together with
  // "50%".
  Drag({At(0, 0), At(0, 1), At(0, 2), At(0, 3)});
  Drag({At(1, 0), At(1, 1), At(1, 2), At(1, 3)});
  EXPECT_TRUE(Shown(manager->MessageText));
  EXPECT_FALSE(manager->levelCompleted);
  EXPECT_EQ(manager->PairsText->GetText(), "2/2");
  EXPECT_EQ(manager->FilledText->GetText(), "50%");
  // No restart is needed: pressing A's dot wipes its straight path, and A's new path through row 1
  // cuts B back to its dot. The solution then covers 6 + 10 = 16 cells.
  Solve();
  EXPECT_TRUE(manager->levelCompleted);
  EXPECT_FALSE(Shown(manager->MessageText));
}

TEST_F(RoboticFlowApp, ReplayAndRestartKeepTheKeysAndRebuildTheLevel) {
  Open(1, kTwoLevels);
  // Level 2 is selected on opening. Level 1 is already completed, so choosing it offers a replay.
  ASSERT_TRUE(app->Tap("//Page1/Content/1"));
  EXPECT_TRUE(Shown(manager->ReplayButton));
  EXPECT_EQ(manager->levelNumber->GetText(), "(1/2)");
  ASSERT_TRUE(app->Tap("//ReplayButton"));
  app->Frames(2);
  EXPECT_EQ(Rules().GetLevel().no, 1);
  // Restart from the pause panel: a new level object, every path gone.
  Drag({At(0, 0), At(0, 1)});
  // Kept only for comparison. The restart replaces this object, so the pointer must not be
  // followed afterwards.
  GameObject* before = manager->CurrentLevel.Get();
  manager->btnPausePanel();
  app->Frames(1);
  Drag({At(1, 0), At(2, 0)});  // paused: presses are ignored
  // A press that got through would leave at least the dot itself in its path, so an empty path
  // shows that the whole drag was refused.
  EXPECT_TRUE(Rules().ConnectedCells(At(1, 0)).empty());
  ASSERT_TRUE(app->Tap("//PausePanel/Card/RestartLevel"));
  app->Frames(2);
  EXPECT_NE(manager->CurrentLevel.Get(), before);
  EXPECT_TRUE(Rules().ConnectedCells(At(0, 0)).empty());
  EXPECT_FALSE(Shown(manager->PausePanel));
  Solve();  // a replay: level 2 stays the current one
  EXPECT_EQ(CurrentLevel(), 2);
  EXPECT_EQ(Pref("rfLevel_3"), "");
  // Completion moves the selection on to the next level even in a replay, so the panel's restart
  // below has to step back from 2 to 1.
  EXPECT_EQ(manager->selectedLevel, 2);
  app->Seconds(1);
  ASSERT_TRUE(app->Tap("//LevelCompletePanel/Card/RestartLevel"));  // replays level 1
  app->Frames(2);
  EXPECT_EQ(manager->selectedLevel, 1);
  EXPECT_EQ(Rules().GetLevel().no, 1);
}

TEST_F(RoboticFlowApp, NextAfterTheLastLevelReturnsToTheMenuWithItSelected) {
  Open(1, kTwoLevels);
  Play();
  Solve();
  app->Seconds(1);
  // Finishing the last level still stores the number after it, here 3 of 2. The menu must
  // therefore bring the selection back to an existing level.
  EXPECT_EQ(CurrentLevel(), 3);
  ASSERT_TRUE(app->Tap("//LevelCompletePanel/Card/StartLevel"));
  app->Frames(2);
  EXPECT_TRUE(Shown(manager->MainMenuPanel));
  EXPECT_FALSE(Shown(manager->GameplayPanel));
  EXPECT_FALSE(manager->CurrentLevel);
  EXPECT_EQ(manager->selectedLevel, 2);
  EXPECT_EQ(manager->levelNumber->GetText(), "(2/2)");
  EXPECT_TRUE(Shown(manager->ReplayButton));
}

TEST_F(RoboticFlowApp, TheBackKeyPausesThenLeavesForTheMenuAndTheHub) {
  Open(0, kTwoLevels);
  Play();
  manager->BackKey();
  EXPECT_TRUE(Shown(manager->PausePanel));
  manager->BackKey();
  EXPECT_FALSE(Shown(manager->PausePanel));
  Solve();
  manager->BackKey();  // during the completion wave: to the level menu, no panel later
  // Long enough for the panel to have appeared, as the earlier tests show, so a completion
  // sequence that was not stopped would be caught.
  app->Seconds(1);
  EXPECT_TRUE(Shown(manager->MainMenuPanel));
  EXPECT_FALSE(Shown(manager->LevelCompletePanel));
  EXPECT_FALSE(manager->CurrentLevel);
  manager->BackKey();
  app->Frames(3);
  // Checked through Instance, since the fixture's raw manager pointer must not be used once the
  // sub-app has closed.
  EXPECT_FALSE(GameManager_RoboticFlow::Instance);
}

TEST_F(RoboticFlowApp, ARefusedLevelFileLeavesAnEmptyMenuAndSaysSo) {
  ::testing::internal::CaptureStderr();
  // Both paths run straight along their rows, so rows 3 and 4 stay uncovered. The first empty cell
  // is reported counting from 1. Capturing starts before Open because the levels are read while
  // the game opens.
  Open(0, R"({"levels": [{"no": 1, "rows": ["A..A", "B..B", "....", "...."], "paths": ["RRR", "RRR"]}]})");
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("Vozezod Adoz levels refused: level 1: the paths leave row 3 column 1 empty"), std::string::npos)
      << log;
  // One bad record refuses the whole file, yet the manager still exists and has to work with no
  // levels.
  EXPECT_EQ(manager->LevelCount, 0);
  EXPECT_TRUE(Shown(app->Hub().MessagePanel));
  EXPECT_EQ(app->Hub().MessageText->GetText(), "The levels could not be loaded.");
  manager->StartLevel();  // nothing to play
  app->Frames(2);
  EXPECT_FALSE(manager->CurrentLevel);
  EXPECT_TRUE(Shown(manager->MainMenuPanel));
}

}  // namespace
}  // namespace zv::ZuRoboticFlow
