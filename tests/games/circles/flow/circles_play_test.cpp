// Play: the event hubs' subscriptions, building a level, the drawn path and its lines, completion
// and the level-complete sequence, pause and home.
#include <gtest/gtest.h>

#include "games/circles/flow/circles_flow_fixture.h"
#include "app/theme.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"

namespace zv::circles {
namespace {

TEST_F(CirclesFlow, ComponentsJoinTheHubsWhileActiveAndLeaveWhenHiddenOrDestroyed) {
  Open();
  // The menu shows: the board and its input are inactive.
  EXPECT_EQ(hubs.mainScreen->GetAllLevelsOnMainScreen.SubscriberCount(), 1);
  EXPECT_EQ(hubs.lines->DrawLineFromStartToEnd.SubscriberCount(), 0);
  EXPECT_EQ(hubs.input->delagateEventToResetAllInput.SubscriberCount(), 0);
  EXPECT_EQ(hubs.nodeCount->DelegateEventCreateLevelDesign.SubscriberCount(), 0);
  EXPECT_EQ(hubs.levels->GenerateCurrentLevel.SubscriberCount(), 1);

  Start();  // play shows, the menu hides
  EXPECT_EQ(hubs.mainScreen->GetAllLevelsOnMainScreen.SubscriberCount(), 0);
  EXPECT_EQ(hubs.ui->SetLevelsNumberOnSelection.SubscriberCount(), 0);
  EXPECT_EQ(hubs.lines->DrawLineFromStartToEnd.SubscriberCount(), 1);
  EXPECT_EQ(hubs.input->delagateEventToResetAllInput.SubscriberCount(), 1);
  EXPECT_EQ(hubs.nodeCount->DelegateEventCreateLevelDesign.SubscriberCount(), 1);

  board->Object().SetActive(false);
  EXPECT_EQ(hubs.lines->DrawLineFromStartToEnd.SubscriberCount(), 0);
  board->Object().SetActive(true);
  EXPECT_EQ(hubs.lines->DrawLineFromStartToEnd.SubscriberCount(), 1);

  // Leaving for the hub destroys the sub-app: every slot is empty, the hubs outlive it here.
  pause->Home();
  app->Frames(2);
  EXPECT_EQ(app->Hub().currentGame.Get(), nullptr);
  for (int count : {hubs.levels->GenerateCurrentLevel.SubscriberCount(), hubs.levels->getLevelIncrement.SubscriberCount(),
                    hubs.levels->GetLevelsCountInGame.SubscriberCount(), hubs.stored->getLevelIndex.SubscriberCount(),
                    hubs.game->delegateEventToHandleLevelCompletion.SubscriberCount(),
                    hubs.ui->activateLevelCompleteScreen.SubscriberCount(), hubs.lines->HideLine.SubscriberCount(),
                    hubs.input->delagateEventToResetAllInput.SubscriberCount()})
    EXPECT_EQ(count, 0);
}

TEST_F(CirclesFlow, StartBuildsTheStoredLevelFromTheFile) {
  Open(Solved(3));
  EXPECT_EQ(menu->totalLevelsCount, static_cast<int>(levels->levelData.levels.size()));
  EXPECT_GE(menu->totalLevelsCount, 200);
  Start();
  const LevelMetaData& meta = levels->levelData.levels[3].levelMeta;
  EXPECT_EQ(board->id, 4);
  ASSERT_EQ(board->nodes.size(), static_cast<std::size_t>(meta.totalnodes));
  for (int red : meta.redDotIndex) EXPECT_TRUE(Node(red)->red);
  EXPECT_EQ(hubs.nodeCount->totalBlueNodesInLevel, meta.noOfBlueDots);
  EXPECT_FLOAT_EQ(board->gridContainer->LocalScale().x, meta.levelScale);
  EXPECT_EQ(ui->levelNumberText->GetText(), "Level 4");
  EXPECT_FALSE(Shown(ui->levelDetailText));
}

TEST_F(CirclesFlow, ASnakeSolvesLevelOneOnTheNextHeldFrameNotOnAnEarlyLift) {
  Open();
  Start();
  EXPECT_TRUE(Shown(ui->levelDetailText));
  Drag({0, 4, 1});  // 0 then a diagonal (nothing) then 1
  EXPECT_EQ(input->Path().Cells(), (std::vector<int>{0, 1}));
  EXPECT_TRUE(input->resetButton->interactable);
  Drag({1, 2, 5, 4, 3, 6, 7, 8});  // the press on the end goes on from it, then the finger lifts
  EXPECT_EQ(input->Path().Cells().size(), 9u);
  EXPECT_EQ(lines->allLine.size(), 8u);
  EXPECT_FALSE(hubs.game->gameCompleted);  // lifted before the next held frame

  input->Step(true, true, false, 1, Node(8)->Centre());  // the next touch: the check runs first
  EXPECT_TRUE(hubs.game->gameCompleted);
  for (Node_Info* n : board->Nodes()) EXPECT_TRUE(n->greenDot->ActiveSelf() && !n->blueDot->ActiveSelf());
  EXPECT_FALSE(input->resetButton->interactable);
  app->Seconds(0.05f);
  EXPECT_TRUE(Shown(ui->levelComplete_DoneIcone));
  EXPECT_FALSE(Shown(ui->restartButton));
  app->Seconds(0.2f);
  EXPECT_TRUE(Shown(ui->levelCompleteScreen));
  EXPECT_EQ(ui->completeLevelText->GetText(), "1");
  app->Seconds(1);
  EXPECT_FALSE(Shown(ui->levelComplete_DoneIcone));

  // Touches are ignored while the level is solved.
  Drag({0});
  EXPECT_EQ(input->Path().Cells().size(), 9u);
}

TEST_F(CirclesFlow, CutsAndTheResetControlKeepTheLinesInStepWithThePath) {
  Open();
  Start();
  Drag({0, 1, 2}, false);
  HoldStill(1);  // back onto the node before the end
  HoldStill(1);
  EXPECT_EQ(input->Path().Cells(), (std::vector<int>{0, 1}));
  EXPECT_EQ(lines->allLine.size(), 1u);
  input->Step(false, false, true, 0, Node(1)->Centre());
  Drag({5, 4});  // a press off the path starts a new one there
  EXPECT_EQ(input->Path().Cells(), (std::vector<int>{5, 4}));
  EXPECT_EQ(lines->allLine.size(), 1u);
  EXPECT_FALSE(Node(0)->visited);

  input->ResetGameState();
  EXPECT_TRUE(input->Path().Cells().empty());
  EXPECT_TRUE(lines->allLine.empty());
  EXPECT_FALSE(input->resetButton->interactable);
  EXPECT_EQ(input->resetText->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  for (Node_Info* n : board->Nodes()) EXPECT_FALSE(n->visited);
}

TEST_F(CirclesFlow, PauseStopsTimeAndHomeLeavesForTheHub) {
  Open();
  Start();
  ASSERT_TRUE(app->Tap("//btnPause"));
  EXPECT_TRUE(Shown(ui->pauseScreen));
  EXPECT_EQ(app->scene.TimeScale(), 0);
  pause->Resume();
  EXPECT_EQ(app->scene.TimeScale(), 1);
  EXPECT_FALSE(Shown(ui->pauseScreen));
  pause->SoundOnOFF("False");
  EXPECT_EQ(Pref("PauseSoundSetting"), "False");
  EXPECT_EQ(pause->soundIcon->GetText(), theme::kIconVolumeOff);
  pause->SoundOnOFF("True");
  ASSERT_TRUE(app->Tap("//btnPause"));
  pause->Home();
  app->Frames(2);
  EXPECT_EQ(app->Hub().currentGame.Get(), nullptr);
  EXPECT_EQ(app->scene.TimeScale(), 1);
}

TEST_F(CirclesFlow, TheBackKeyPausesResumesAndLeaves) {
  Open();
  Start();
  auto back = [&] {
    Input::Of(app->scene).KeyBack();
    app->Frames(2);
  };
  back();
  EXPECT_TRUE(Shown(ui->pauseScreen));
  EXPECT_EQ(app->scene.TimeScale(), 0);
  back();
  EXPECT_FALSE(Shown(ui->pauseScreen));
  EXPECT_EQ(app->scene.TimeScale(), 1);
  ui->ShowMainScreen();
  back();
  EXPECT_EQ(app->Hub().currentGame.Get(), nullptr);
}

}  // namespace
}  // namespace zv::circles
