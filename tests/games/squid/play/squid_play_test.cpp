// Squid opened from the hub of the whole app: the needle dragged by pointer events, wall contact,
// the goal taken once per attempt, the level flow and its keys, and a refused channel file.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "games/squid/channel_store.h"
#include "games/squid/game_manager_squid.h"
#include "games/squid/rules/passability.h"
#include "games/squid/squid_drag_and_drop.h"
#include "games/squid/squid_game_manager.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/services/fakes.h"
#include "support/full_app.h"
#include "support/temp_dir.h"

namespace zv {
namespace {

using testing::FullApp;

// The labels "(1/60)" and "(4/60)" and the "60" checked below are written out, so a change in the
// number of levels has to reach them as well as this constant.
constexpr int kLevels = 60;

// Levels 1..done completed, done + 1 unlocked and current.
auto Progress(int done) {
  // Captured by value, because the function runs after Progress has returned. Progress(3) unlocks
  // levels 1 to 4, marks 1 to 3 completed and makes 4 the current one.
  return [done](ISettingsStore& s) {
    // Runs one past the completed levels. With all 60 done it also writes a level 61, which does
    // not exist; the last-level test uses that to see the stored number clamped.
    for (int n = 1; n <= done + 1; ++n) s.SetString("sqLevel_" + std::to_string(n), "Unlocked");
    for (int n = 1; n <= done; ++n) s.SetString("sqLevel_Completed" + std::to_string(n), "Yes");
    // With nothing done the key is left out, so the current level 1 that the first-start test
    // expects does not come from this seed.
    if (done > 0) s.SetInt("sqCurrentLevel", done + 1);
  };
}

// A test calls Open, then Play, then drags with pointer events. Open is not part of the set-up
// because the progress, and in one test the channel file, must be chosen before the app exists.
class SquidPlay : public ::testing::Test {
 protected:
  void Open(int done = 0) {
    app = std::make_unique<FullApp>(Progress(done));
    app->Hub().SelectGameFromResource("Squid");
    app->Frames(3);
    menus = GameManager_Squid::Instance.Get();
    ASSERT_NE(menus, nullptr);
    // Hidden so that a rating prompt cannot stand between the test and the game's own buttons.
    if (GameObject* rate = app->Hub().RatePanel.Get()) rate->SetActive(false);
  }
  // The channel file is set on the class and not on an object, so without this reset it would
  // outlive the test and the next one would open with the refused file.
  void TearDown() override { squid::ChannelStore::SetChannelFile({}); }

  // A reference whose object is gone counts as not shown, and so does an active object under an
  // inactive parent.
  bool Shown(const Ref<GameObject>& o) const { return o && o->ActiveInHierarchy(); }
  std::string Pref(const std::string& key) const { return app->Settings().GetString(key); }
  int CurrentLevel() const { return app->Settings().GetInt("sqCurrentLevel"); }
  // Returns a count rather than a yes or no, so that a completion logged twice can be told from
  // one logged once.
  int Logged(ProgressionStatus status, const std::string& text) const {
    int n = 0;
    for (const AnalyticsEntry& e : app->Fakes().analytics->entries)
      n += e.kind == AnalyticsKind::Progression && e.status == status && e.text == text;
    return n;
  }
  // Needs a level on the board: back in the level menu the manager's Needle is empty, so Channel()
  // and Tip() are for use after Play() only.
  SquidDragAndDrop& Needle() const { return *SquidGameManager::ins->Drag(); }
  const squid::Channel& Channel() const { return Needle().Attempt()->GetChannel(); }
  // Read from the scene object and not from the attempt's own tip, so the checks cover where the
  // needle really stands on the board.
  Vec2 Tip() const { return Needle().Object().Position().xy(); }
  void Play() {
    menus->StartLevel();
    app->Frames(2);
  }

  // The pointer at world points (each a move event), one frame for all of them.
  Vec2 Screen(Vec2 world) const { return Camera::Main(app->scene)->WorldToScreen(world); }
  void Press(Vec2 world) {
    Input::Of(app->scene).PointerDown(0, Screen(world));
    app->Frames(1);
  }
  void MoveThrough(const std::vector<Vec2>& points) {
    for (Vec2 p : points) Input::Of(app->scene).PointerMove(0, Screen(p));
    app->Frames(1);
  }
  void Release(Vec2 world) {
    Input::Of(app->scene).PointerUp(0, Screen(world));
    app->Frames(1);
  }
  // A drag from the tip along a proven wall-free path into the goal, then the finger lifted
  // (or kept down).
  void DragToGoal(bool lift = true) {
    // The path is worked out from the current channel, so the helper fits whichever level is open.
    // An empty result means no way through, and the check stops before front() and back() are used
    // on it.
    const std::vector<Vec2> path = squid::FindNeedlePath(Channel());
    ASSERT_GE(path.size(), 2u);
    // The path begins where the channel begins, so the needle must still be at its start. When
    // lift is false, pointer 0 stays down and the caller has to release it before pressing again.
    Press(path.front());
    MoveThrough(path);
    if (lift) Release(path.back());
  }

  std::unique_ptr<FullApp> app;
  // Taken once in Open and not owned. After the game is left for the hub this pointer must not be
  // used; ask GameManager_Squid::Instance instead, as the last-level test does.
  GameManager_Squid* menus = nullptr;
};

TEST_F(SquidPlay, FirstStartUnlocksLevelOneWithTheFiveIconTiles) {
  Open();
  EXPECT_EQ(Pref("sqLevel_1"), "Unlocked");
  EXPECT_EQ(CurrentLevel(), 1);
  EXPECT_EQ(menus->LevelCount, kLevels);
  EXPECT_EQ(menus->levelNumber->GetText(), "(1/60)");
  // Play and Replay exclude each other: a level not yet completed offers Play, a completed one
  // offers Replay.
  EXPECT_TRUE(Shown(menus->PlayButton));
  EXPECT_FALSE(Shown(menus->ReplayButton));
  EXPECT_TRUE(app->Find("//Page1/Content/1/levelselectedIcon")->ActiveSelf());
  EXPECT_TRUE(app->Find("//Page1/Content/2/levelLockedIcon")->ActiveSelf());
  EXPECT_EQ(app->scene.Time().targetFrameRate, 120);
}

TEST_F(SquidPlay, TheNeedleFollowsTheFingerExactlyFromWhereItWentDown) {
  Open();
  Play();
  const Vec2 start = Tip();
  // The direction of the channel's first stretch. Steps along it from the start stay on the centre
  // line, clear of both walls, whatever way the first level runs.
  const Vec2 along = (Channel().points[1] - start).Normalized();
  // The finger keeps its distance from the tip. It goes down 0.3 right and 0.3 below, moves 1.5
  // along, and the tip must end at start + 1.5 along, not under the finger.
  Press(start + Vec2{0.3f, -0.3f});  // on the shaft, off the tip
  MoveThrough({start + Vec2{0.3f, -0.3f} + along * 1.5f});
  EXPECT_NEAR((Tip() - (start + along * 1.5f)).Length(), 0, 1e-3f);
  ASSERT_EQ(menus->lines.size(), 1u);
  EXPECT_GE(menus->lines[0]->positions.size(), 3u);
  // Released mid-channel, the needle stays; the next drag adds a trail.
  Release(start + Vec2{0.3f, -0.3f} + along * 1.5f);
  const Vec2 rest = Tip();
  EXPECT_NEAR((rest - (start + along * 1.5f)).Length(), 0, 1e-3f);
  Press(rest);
  MoveThrough({rest + along * 0.5f});
  EXPECT_EQ(menus->lines.size(), 2u);
}

TEST_F(SquidPlay, AWallContactSendsTheNeedleBackAndClearsEveryTrail) {
  Open();
  Play();
  const Vec2 start = Tip();
  const Vec2 along = (Channel().points[1] - start).Normalized();
  // The first direction turned by a quarter: for a channel running up, (0, 1), this is (-1, 0).
  const Vec2 side{-along.y, along.x};
  Press(start);
  MoveThrough({start + along});
  Release(start + along);
  // A second drag, so that there are two trails and the test can tell clearing all of them from
  // clearing the last.
  Press(start + along);
  MoveThrough({start + along * 2});
  ASSERT_EQ(menus->lines.size(), 2u);
  // Taken just before the contact, so only the sound of this one hit is counted.
  const int wrongs = app->Plays("Wrong");
  // The wall is half a width from the centre line, so a step of a full width is sure to meet it.
  MoveThrough({start + along * 2 + side * Channel().width});  // sideways into the wall
  app->Frames(1);
  EXPECT_EQ(Tip(), start);
  EXPECT_TRUE(menus->lines.empty());
  EXPECT_EQ(app->Find("//Trail"), nullptr);
  EXPECT_TRUE(Shown(menus->WallMessage));
  EXPECT_NE(app->Find("//WallHit"), nullptr);
  EXPECT_EQ(app->Plays("Wrong"), wrongs + 1);
  // The finger still down moves nothing; a new drag does.
  MoveThrough({start + along * 0.5f});
  EXPECT_EQ(Tip(), start);
  Release(start + along * 0.5f);
  // Screen() converts through the camera as it stands at the call, so a press made while the view
  // shakes could miss the intended world point.
  app->Seconds(0.4f);  // the shake of the view is over
  Press(start);
  MoveThrough({start + along * 0.5f});
  EXPECT_NEAR((Tip() - (start + along * 0.5f)).Length(), 0, 1e-3f);
  // The message goes by itself: it is up right after the contact and gone about 1.9 seconds later
  // at the latest, with no tap to close it.
  app->Seconds(1.5f);
  EXPECT_FALSE(Shown(menus->WallMessage));
}

TEST_F(SquidPlay, TheGoalCompletesTheLevelOnceHoweverLongTheNeedleStaysThere) {
  Open();
  Play();
  DragToGoal(false);
  const Vec2 goal = Channel().Goal();
  for (int i = 0; i < 30; ++i) MoveThrough({goal, goal + Vec2{0.05f, 0}});  // the finger lingers on the goal
  Release(goal);
  Press(goal);
  MoveThrough({goal, goal + Vec2{0, 0.05f}});
  // Longer than the 0.05 s a completion waits, so a second one set off by the new press would have
  // shown its effect by now.
  app->Seconds(0.5f);
  EXPECT_EQ(CurrentLevel(), 2);
  EXPECT_EQ(Pref("sqLevel_2"), "Unlocked");
  EXPECT_EQ(Pref("sqLevel_Completed1"), "Yes");
  // A completion counted twice would have gone on from level 2 and unlocked level 3.
  EXPECT_FALSE(app->Settings().HasKey("sqLevel_3"));
  EXPECT_EQ(Logged(ProgressionStatus::Complete, "Squid_Completed"), 1);
  EXPECT_TRUE(Shown(menus->LevelCompletePanel));
  EXPECT_EQ(menus->LevelNumberComplete->GetText(), "1");
  EXPECT_EQ(menus->selectedLevel, 2);
  // A second report of the goal (from any source) is ignored too.
  menus->LevelComplete();
  app->Seconds(0.2f);
  EXPECT_EQ(CurrentLevel(), 2);
  ASSERT_TRUE(app->Tap("//LevelCompletePanel/Card/btnNext"));
  EXPECT_EQ(menus->LevelNumberGP->GetText(), "2");
  // currentlevel counts from zero while the labels and keys count from one: level 2 is 1 here.
  EXPECT_EQ(SquidGameManager::ins->currentlevel, 1);
  EXPECT_FALSE(Shown(menus->LevelCompletePanel));
}

TEST_F(SquidPlay, CompletingLevelsStoresTheKeysOfTheLevelFlow) {
  Open(3);
  EXPECT_EQ(menus->levelNumber->GetText(), "(4/60)");
  ASSERT_TRUE(app->Tap("//Page1/Content/9"));  // locked: the label follows, nothing is selected
  EXPECT_EQ(menus->levelNumber->GetText(), "(9/60)");
  EXPECT_EQ(menus->selectedLevel, 4);
  Play();
  DragToGoal();
  app->Seconds(0.3f);
  EXPECT_EQ(Pref("sqLevel_5"), "Unlocked");
  EXPECT_EQ(Pref("sqLevel_Completed4"), "Yes");
  EXPECT_EQ(CurrentLevel(), 5);
  // Replaying completed level 2 stores nothing and moves the selection to level 3.
  menus->BackKey();
  app->Frames(1);
  ASSERT_TRUE(app->Tap("//Page1/Content/2"));
  EXPECT_TRUE(Shown(menus->ReplayButton));
  ASSERT_TRUE(app->Tap("//ReplayButton"));
  EXPECT_EQ(menus->LevelNumberGP->GetText(), "2");
  DragToGoal();
  app->Seconds(0.3f);
  EXPECT_EQ(CurrentLevel(), 5);
  EXPECT_FALSE(app->Settings().HasKey("sqLevel_6"));
  // The selection follows the level replayed, 2 + 1, while the stored current level stays at 5.
  EXPECT_EQ(menus->selectedLevel, 3);
  // Restart replays the level just completed.
  ASSERT_TRUE(app->Tap("//LevelCompletePanel/Card/RestartLevel"));
  EXPECT_EQ(menus->LevelNumberGP->GetText(), "2");
  EXPECT_EQ(SquidGameManager::ins->currentlevel, 1);
}

TEST_F(SquidPlay, RestartAfterReplayingTheLastLevelReplaysIt) {
  Open(kLevels);  // every level done: the stored 61 is clamped back to 60
  EXPECT_EQ(CurrentLevel(), kLevels);
  EXPECT_EQ(menus->selectedLevel, kLevels);
  Play();
  EXPECT_EQ(menus->nextText->GetText(), "Home");
  DragToGoal();
  app->Seconds(0.3f);
  // Finishing the current level moves the stored number on even past the last level. It is brought
  // back to 60 when the game is opened, as checked at the top of this test.
  EXPECT_EQ(CurrentLevel(), kLevels + 1);
  menus->BackKey();  // to the level menu, then the last level again
  app->Frames(1);
  menus->SelectLevelNumber(kLevels);
  ASSERT_TRUE(Shown(menus->ReplayButton));
  ASSERT_TRUE(app->Tap("//ReplayButton"));
  DragToGoal();
  app->Seconds(0.3f);
  ASSERT_TRUE(Shown(menus->LevelCompletePanel));
  ASSERT_TRUE(app->Tap("//LevelCompletePanel/Card/RestartLevel"));
  EXPECT_EQ(menus->LevelNumberGP->GetText(), "60");
  EXPECT_EQ(SquidGameManager::ins->currentlevel, kLevels - 1);
  if (GameObject* rate = app->Hub().RatePanel.Get()) rate->SetActive(false);  // level 60: a rating check
  // Next after the last level leaves for the hub.
  DragToGoal();
  app->Seconds(0.3f);
  ASSERT_TRUE(Shown(menus->LevelCompletePanel));
  ASSERT_TRUE(app->Tap("//LevelCompletePanel/Card/btnNext"));
  app->Frames(2);
  EXPECT_FALSE(GameManager_Squid::Instance);
}

TEST_F(SquidPlay, PanelsOverTheBoardAndASecondFingerStopTheNeedle) {
  Open();
  Play();
  const Vec2 start = Tip();
  const Vec2 along = (Channel().points[1] - start).Normalized();
  Press(start);
  MoveThrough({start + along});
  menus->btnPausePanel();
  app->Frames(1);
  EXPECT_FALSE(menus->lines[0]->Object().ActiveSelf());
  MoveThrough({start + along * 2});
  EXPECT_NEAR((Tip() - (start + along)).Length(), 0, 1e-3f);
  // The same call opens and closes the pause panel, so this second one resumes the play.
  menus->btnPausePanel();
  app->Frames(1);
  EXPECT_TRUE(menus->lines[0]->Object().ActiveSelf());
  // A second finger down stops the following until it lifts.
  Input& input = Input::Of(app->scene);
  input.PointerDown(1, Screen({-3, 5}));
  MoveThrough({start + along * 1.5f});
  EXPECT_NEAR((Tip() - (start + along)).Length(), 0, 1e-3f);
  input.PointerUp(1, Screen({-3, 5}));
  // Finger 0 was never lifted. The tip goes to 1.5 although the moves in between were ignored,
  // because it keeps the offset from the press; adding up single moves would have left it at 1.
  MoveThrough({start + along * 1.5f});
  EXPECT_NEAR((Tip() - (start + along * 1.5f)).Length(), 0, 1e-3f);
}

TEST_F(SquidPlay, ARestartWhileTheCompletionIsPendingDropsItAndTheBackKeyLeavesThePanel) {
  Open();
  Play();
  DragToGoal(false);  // the goal was reached this frame: the completion waits 0.05 s
  menus->RestartLevel();
  app->Seconds(0.3f);
  EXPECT_FALSE(Shown(menus->LevelCompletePanel));
  EXPECT_EQ(CurrentLevel(), 1);
  EXPECT_EQ(Logged(ProgressionStatus::Complete, "Squid_Completed"), 0);
  // The finger is still down from the first drag and has to be lifted before DragToGoal can press
  // it again.
  Release(Channel().Goal());
  DragToGoal();
  app->Seconds(0.3f);
  ASSERT_TRUE(Shown(menus->LevelCompletePanel));
  menus->BackKey();
  app->Frames(1);
  EXPECT_FALSE(Shown(menus->LevelCompletePanel));
  EXPECT_TRUE(Shown(menus->MainMenuPanel));
  EXPECT_EQ(menus->selectedLevel, 2);
  EXPECT_EQ(SquidGameManager::ins->Needle.Get(), nullptr);
}

TEST_F(SquidPlay, ARefusedChannelFileIsLoggedAndSaidAndNothingPlays) {
  testsupport::TempDir dir;
  // The number and the points are kept plain so that the width of 9 is what gets refused. The file
  // must be set before Open, since the channels are read while the game opens.
  const std::filesystem::path file = dir / "Squid.json";
  testsupport::WriteFile(file, "{\"channels\": [{\"no\": 1, \"width\": 9, \"points\": [[0, 0], [0, 3]]}]}");
  squid::ChannelStore::SetChannelFile(file);
  ::testing::internal::CaptureStderr();
  Open();
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("Squid channels Squid.json refused: channel 1: width 9 outside"), std::string::npos) << log;
  // One bad channel refuses the whole file, so no level is left and StartLevel below has to stay
  // in the menu without making a needle.
  EXPECT_EQ(menus->LevelCount, 0);
  EXPECT_TRUE(app->Hub().MessagePanel->ActiveSelf());
  EXPECT_EQ(app->Hub().MessageText->GetText(), "The levels could not be loaded.");
  EXPECT_TRUE(Shown(Ref<GameObject>(menus->LoadErrorText->ObjectPtr())));
  menus->StartLevel();
  app->Frames(2);
  EXPECT_TRUE(Shown(menus->MainMenuPanel));
  EXPECT_EQ(SquidGameManager::ins->Needle.Get(), nullptr);
}

}  // namespace
}  // namespace zv
