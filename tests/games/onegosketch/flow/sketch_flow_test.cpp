// Ver Ev Iradaz played through the app: strokes by the finger, failing and reloading, undo kept
// over the menu bar, hint steps, overlapping loads, a missing level and a refused level file.
#include "sketch_flow_fixture.h"

#include <filesystem>
#include <fstream>

#include "games/onegosketch/sketch_level_store.h"
#include "platform/core/resources.h"
#include "platform/input/input.h"
#include "platform/input/script_pointer.h"
#include "platform/ui/text.h"
#include "support/temp_dir.h"

namespace zv::testing {
namespace {

TEST_F(SketchFlow, DrawingEverySegmentCompletesColoursThePictureAndUnlocksTheNextLevel) {
  Play();
  Manager_OneLineDrawer* board = Board();
  Drag({1, 2, 3, 4});
  EXPECT_TRUE(board->CheckIsAllPathsFilled());
  // Waits just past the colouring time, so the colours compared below are the final ones and not a
  // blend.
  app->Seconds(Manager_OneLineDrawer::kCompleteColorSeconds + 0.05f);
  for (const Ref<LineRenderer>& segment : board->_TargetSpriteRenderer) EXPECT_EQ(segment->GetColor(), board->LineRendererColor);
  EXPECT_EQ(board->m_LineMaker->line->GetColor(), board->LineRendererColor);
  Release();  // lifting the finger after the last segment fails nothing
  app->Seconds(1);
  // The same board object a second later shows that lifting the finger started no reload.
  EXPECT_EQ(Board(), board);
  EXPECT_FALSE(Loader().Loading());
  EXPECT_TRUE(Shown("//LevelCompletePanel"));
  EXPECT_EQ(app->Settings().GetInt("ODCurrentLevel"), 2);
  EXPECT_EQ(app->Settings().GetString("ODLevel_Completed1"), "Yes");
  EXPECT_EQ(app->Settings().GetString("ODLevel_2"), "Unlocked");
  ASSERT_TRUE(app->Tap("//LevelCompletePanel/Sheet/StartLevel"));
  WaitForLoad();
  ASSERT_NE(Board(), nullptr);
  EXPECT_EQ(Board()->Object().Name(), "Level2");
  EXPECT_FALSE(Shown("//LevelCompletePanel"));
}

TEST_F(SketchFlow, AReplayedLevelLeadsToTheLevelAfterItWhateverTheNewestLevel) {
  // Levels 1 to 5 are completed and 6 is the newest, so replaying 3 must offer 4 next while the
  // saved current level stays at 6.
  Open(5);
  EXPECT_EQ(Menus().selectedLevel, 6);
  ASSERT_NE(Menus().ButtonOf(3), nullptr);
  Menus().ButtonOf(3)->GetComponent<Button>()->Click();
  app->Frames(1);
  EXPECT_EQ(Menus().selectedLevel, 3);
  EXPECT_EQ(Menus().levelNumber->GetText(), "(3/106)");
  ASSERT_TRUE(app->Tap("//ReplayButton"));
  WaitForLoad();
  ASSERT_EQ(Board()->Object().Name(), "Level3");
  DrawWholePicture();
  app->Seconds(0.5f);
  ASSERT_TRUE(Shown("//LevelCompletePanel"));
  EXPECT_EQ(Menus().selectedLevel, 4);
  EXPECT_EQ(app->Settings().GetInt("ODCurrentLevel"), 6);  // a replay unlocks nothing
  ASSERT_TRUE(app->Tap("//LevelCompletePanel/Sheet/StartLevel"));
  WaitForLoad();
  EXPECT_EQ(Board()->Object().Name(), "Level4");
}

TEST_F(SketchFlow, TheBoardButtonsStayUnpressableUntilTheLoadIsOnItsWay) {
  Play();
  const auto pressable = [&] {
    for (const Ref<Button>& b : Loader().MainMenuButtons)
      if (!b->interactable) return false;
    return true;
  };
  // With no buttons the lambda would return true without having looked at one, so its answer means
  // something only for a list that is not empty.
  ASSERT_FALSE(Loader().MainMenuButtons.empty());
  EXPECT_TRUE(pressable());
  Loader().RestartLevel();
  EXPECT_FALSE(pressable());
  const int built = Loader().LevelsBuilt();
  int frames = 0;
  // The limit of 30 frames ends the loop if the buttons never come back; the check after it then
  // reports the failure.
  while (!pressable() && frames < 30) {
    app->Frames(1);
    ++frames;
  }
  EXPECT_TRUE(pressable());
  // An unchanged count shows that the buttons came back before the new level was built. The count
  // rises by one only after the longer wait below.
  EXPECT_EQ(Loader().LevelsBuilt(), built);  // requested, not yet arrived
  EXPECT_GE(frames, 2);
  WaitForLoad();
  EXPECT_EQ(Loader().LevelsBuilt(), built + 1);
}

TEST_F(SketchFlow, PressingAPointAndLiftingTheFingerFailsAndReloadsTheLevel) {
  Play();
  // A Ref turns empty when its object is destroyed, so it can be tested after the reload, when a
  // raw pointer would dangle.
  const Ref<Manager_OneLineDrawer> before(Board());
  Drag({1});
  EXPECT_EQ(before->Stroke().Stroke(), (std::vector<int>{1}));
  Release();
  // The stroke is cleared by the release itself, before the wrong mark shows and well before the
  // level is replaced.
  EXPECT_TRUE(before->Stroke().Stroke().empty());
  app->Seconds(0.2f);
  EXPECT_TRUE(Shown("//WrongImage"));
  WaitForLoad();
  EXPECT_FALSE(before);
  ASSERT_NE(Board(), nullptr);
  EXPECT_EQ(Board()->Object().Name(), "Level1");
  EXPECT_TRUE(Board()->Stroke().Stroke().empty());
  EXPECT_EQ(LevelsOnBoard(), 1);
  EXPECT_FALSE(Shown("//WrongImage"));
}

TEST_F(SketchFlow, ADeadEndFailsWhileTheFingerIsStillDown) {
  Play();
  const Ref<Manager_OneLineDrawer> before(Board());
  Drag({2, 1});  // 1 has no other segment while 2-3 and 3-4 remain
  WaitForLoad();
  // The old board is gone although Release has not been called yet, so the dead end alone caused
  // the reload.
  EXPECT_FALSE(before);
  ASSERT_NE(Board(), nullptr);
  Release();  // the finger lifted on the new level fails nothing more
  app->Seconds(1);
  EXPECT_FALSE(Loader().Loading());
  EXPECT_EQ(LevelsOnBoard(), 1);
}

TEST_F(SketchFlow, AStrokeLiftedOverTheBottomBarIsKeptForUndo) {
  Play();
  Manager_OneLineDrawer* board = Board();
  Drag({1, 2, 3});
  Input& input = Input::Of(app->scene);
  const Vec2 bar = ScreenPointOf(app->scene, app->Find("//BottomBar")).value();
  // Carries the finger from point 3 onto the bar before lifting it. Lifting it over the board with
  // segment 3-4 undrawn would fail the level.
  input.PointerMove(0, bar);
  app->Frames(2);
  Release();
  app->Seconds(1);
  // The board must still be the same object: a reload would also leave a live Level1, but with the
  // stroke lost.
  ASSERT_EQ(Board(), board);
  EXPECT_EQ(board->Stroke().Stroke(), (std::vector<int>{1, 2, 3}));
  ASSERT_TRUE(app->Tap("//btnUndo"));
  EXPECT_EQ(board->Stroke().Stroke(), (std::vector<int>{1, 2}));
  EXPECT_EQ(board->CurrentPointForLineDrawByUser.Get(), board->PointAt(2));
  EXPECT_EQ(board->m_LineMaker->points.size(), 2u);
  // The stroke 1, 2 is a single segment, so undoing it removes both points. No lone starting point
  // stays behind, which is why the next drag may begin at 4.
  ASSERT_TRUE(app->Tap("//btnUndo"));
  EXPECT_TRUE(board->Stroke().Stroke().empty());
  EXPECT_FALSE(board->CurrentPointForLineDrawByUser);
  app->Frames(1);
  EXPECT_FALSE(board->m_LineMaker->line->Enabled());
  // The stroke starts again from any point and completes.
  Drag({4, 3, 2, 1});
  EXPECT_TRUE(board->CheckIsAllPathsFilled());
}

TEST_F(SketchFlow, HintStepsRevealThePartsInTurnAndAFifthRevealsNothing) {
  Play();
  Manager_OneLineDrawer* board = Board();
  // Looks at the label's parent object, since that is what is shown or hidden; the label's text is
  // checked separately.
  const auto labelShown = [&](int point) {
    GameObject* pill = board->PointAt(point)->Display_ID->Object().Parent();
    return pill->ActiveInHierarchy();
  };
  const auto hintsLeft = [&] { return Loader().HintsLeftText->GetText(); };
  EXPECT_EQ(hintsLeft(), "4");
  for (int step = 1; step <= 4; ++step) {
    ASSERT_TRUE(app->Tap("//btnHint"));
    // Lets the reveal play out before the labels are read and the next hint is pressed.
    app->Seconds(0.8f);
    EXPECT_EQ(board->CurrentHintsToShow, step);
    EXPECT_EQ(hintsLeft(), std::to_string(4 - step));
    // Level 1's parts are its trail 1, 2, 3, 4 one point each.
    for (int point = 1; point <= 4; ++point) EXPECT_EQ(labelShown(point), point <= step) << "step " << step;
    EXPECT_EQ(board->PointAt(step)->Display_ID->GetText(), std::to_string(step));
  }
  // The fifth press still raises the step counter to 5, but the number of hints left stays at 0
  // instead of going negative.
  ASSERT_TRUE(app->Tap("//btnHint"));
  app->Seconds(0.8f);
  EXPECT_EQ(board->CurrentHintsToShow, 5);
  EXPECT_EQ(hintsLeft(), "0");
  // The flag must drop even when nothing was revealed, which shows that the flow came to its end.
  EXPECT_FALSE(board->IsInFlowForShowingNumbersOnButtonPress);
}

TEST_F(SketchFlow, OnlyTheNewestOfTwoOverlappingLoadsBuildsItsLevel) {
  Play();
  // The second load starts 0, 1, ... frames after the first, for as long as the first has not
  // arrived: before its request, and after the request while it is on its way.
  int overlapping = 0;
  // Has no fixed end: each round waits one frame longer between the two loads, until the first one
  // arrives within the gap and the round breaks off.
  for (int gap = 0;; ++gap) {
    // Read again in each round, because every overlapping round adds one built level.
    const int built = Loader().LevelsBuilt();
    OneLineDrawing_LevelsManager::levelSelected = 2;
    Loader().LoadNextLevel();
    app->Frames(gap);
    if (Loader().LevelsBuilt() != built) break;  // the first has arrived: no overlap any more
    ++overlapping;
    OneLineDrawing_LevelsManager::levelSelected = 3;
    Loader().LoadNextLevel();
    WaitForLoad();
    // One more level, not two, means that the first load was dropped and not built and then
    // replaced.
    EXPECT_EQ(Loader().LevelsBuilt(), built + 1) << "gap " << gap;
    EXPECT_EQ(LevelsOnBoard(), 1) << "gap " << gap;
    ASSERT_NE(Board(), nullptr) << "gap " << gap;
    EXPECT_EQ(Board()->Object().Name(), "Level3") << "gap " << gap;
    EXPECT_FALSE(app->Hub().LoadingSplash->ActiveInHierarchy());
  }
  EXPECT_GE(overlapping, 3);  // before the request, at it and while it is on its way
}

TEST_F(SketchFlow, ATwiceTappedPlayButtonBuildsOneLevel) {
  Button* play = app->Find("//PlayButton")->GetComponent<Button>();
  // Both clicks come without a frame between them, so the second arrives before the first load can
  // have made any progress.
  play->Click();
  play->Click();
  WaitForLoad();
  EXPECT_EQ(LevelsOnBoard(), 1);
}

TEST_F(SketchFlow, AMissingLevelSaysSoAndReturnsToTheLevelMenu) {
  Play();
  // Removes the resource from a registry shared by the whole process. The checks that follow are
  // EXPECTs, which carry on after a failure, so the lines at the end still put the levels back for
  // later tests.
  Resources::Unregister(SketchLevelStore::ResourceName(2));
  OneLineDrawing_LevelsManager::levelSelected = 2;
  Loader().LoadNextLevel();
  WaitForLoad();
  EXPECT_EQ(LevelsOnBoard(), 0);
  EXPECT_TRUE(Shown("//MainMenuPanel"));
  EXPECT_FALSE(Shown("//GameplayPanel"));
  EXPECT_FALSE(app->Hub().LoadingSplash->ActiveInHierarchy());
  EXPECT_TRUE(app->Hub().MessagePanel->ActiveInHierarchy());
  EXPECT_EQ(app->Hub().MessageText->GetText(), "This level could not be loaded");
  SketchLevelStore::SetLevelFile({});  // registers the shipped levels again
  SketchLevelStore::RegisterLevels();
}

TEST_F(SketchFlow, LeavingDuringALoadTakesTheLoadingCoverAway) {
  Play();
  Loader().LoadNextLevel();
  // Two frames are enough to raise the cover but too few for the level to arrive, so Home is
  // pressed in the middle of the load.
  app->Frames(2);
  ASSERT_TRUE(app->Hub().LoadingSplash->ActiveInHierarchy());
  Loader().Home();
  app->Frames(3);
  // The loader is gone by now and cannot finish its load, yet the cover, which belongs to the hub,
  // must be down.
  EXPECT_FALSE(OneLineDrawing_LevelsManager::instance);
  EXPECT_FALSE(app->Hub().LoadingSplash->ActiveInHierarchy());
}

}  // namespace
}  // namespace zv::testing

namespace zv::testing {
namespace {

// Does not use the fixture, whose SetUp would open the game on the shipped levels before the
// broken file could be set.
TEST(SketchLevelFile, ARefusedLevelFileOpensAnEmptyMenuThatSaysSo) {
  testsupport::TempDir dir;
  const std::filesystem::path file = dir.Path() / "OneGoSketch.json";
  // The text stops inside the array, so it cannot be parsed. The temporary stream closes at the
  // end of the statement, which puts the text on disk before the store reads it.
  std::ofstream(file) << "{\"levels\": [1";
  SketchLevelStore::SetLevelFile(file);
  EXPECT_TRUE(SketchLevelStore::Levels().empty());
  EXPECT_NE(SketchLevelStore::LoadError().find("not JSON"), std::string::npos) << SketchLevelStore::LoadError();
  {
    // The inner block destroys the app before the shipped levels are registered again below.
    FullApp app;
    app.Hub().SelectGameFromResource("Ver Ev Iradaz");
    app.Frames(3);
    ASSERT_TRUE(GameManger_OnedrawLine::Instance);
    EXPECT_EQ(GameManger_OnedrawLine::Instance->LevelCount, 0);
    EXPECT_TRUE(app.Find("//MainMenuPanel")->ActiveInHierarchy());
    EXPECT_EQ(app.Hub().MessageText->GetText(), "The levels could not be loaded");
  }
  SketchLevelStore::SetLevelFile({});
  SketchLevelStore::RegisterLevels();
}

}  // namespace
}  // namespace zv::testing
