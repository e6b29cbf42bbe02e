// The Tower of Hanoi menus and progress, opened from the hub of the whole app.
#include <string>

#include <gtest/gtest.h>

#include "games/hanoi/game_manager_tower_of_hanoi.h"
#include "games/hanoi/gameplay_tower_of_hanoi.h"
#include "platform/input/input.h"
#include "platform/services/fakes.h"
#include "support/full_app.h"

namespace zv {
namespace {

using testing::FullApp;

// Levels 1..done completed and level done + 1 unlocked and current, written before the app starts.
auto Progress(int done) {
  // `done` is captured by value because the function is run after Progress has returned.
  return [done](ISettingsStore& s) {
    for (int n = 1; n <= done + 1; ++n) s.SetString("thLevel_" + std::to_string(n), "Unlocked");
    for (int n = 1; n <= done; ++n) s.SetString("thLevel_Completed" + std::to_string(n), "Yes");
    // Without completed levels the key stays unset, as on a first run. With 6 completed, levels 1
    // to 7 are unlocked and 7 is current.
    if (done > 0) s.SetInt("thCurrentLevel", done + 1);
  };
}

// Drives the real menus inside the whole app. Open must come first, since the helpers use the app
// and the game's instances; calling it again replaces the app, so pointers taken from the earlier
// one must not be kept.
class HanoiMenus : public ::testing::Test {
 protected:
  void Open(int done = 0) {
    app = std::make_unique<FullApp>(Progress(done));
    app->Hub().SelectGameFromResource("TowerOfHanoi");
    app->Frames(3);
    menus = GameManager_TowerOfHanoi::Instance.Get();
    ASSERT_NE(menus, nullptr);
    // The hub's prompt is put away so that it does not cover the game, and a prompt seen later was
    // raised by the test's own steps.
    if (GameObject* rate = app->Hub().RatePanel.Get()) rate->SetActive(false);
  }
  bool Shown(const Ref<GameObject>& o) const { return o && o->ActiveInHierarchy(); }
  bool RatePromptShown() const { return Shown(app->Hub().RatePanel); }
  Gameplay_TowerOfHanoi& Board() const { return *Gameplay_TowerOfHanoi::Instance; }
  std::string Pref(const std::string& key) const { return app->Settings().GetString(key); }
  int CurrentLevel() const { return app->Settings().GetInt("thCurrentLevel"); }
  // Searches the whole log since the app started, so it tells that an entry exists but not when it
  // was made.
  bool Logged(ProgressionStatus status, const std::string& text) const {
    for (const AnalyticsEntry& e : app->Fakes().analytics->entries)
      if (e.kind == AnalyticsKind::Progression && e.status == status && e.text == text) return true;
    return false;
  }
  // The board's last disk has landed: the completion sequence runs.
  void Complete() {
    // Called directly, so no disks have to be moved and any level can be finished at once.
    menus->LevelComplete();
    app->Seconds(0.1f);
  }
  void Play() {
    // Starts selectedLevel. After a completion that is already the next level, so the same call
    // serves as "next". The wait outlasts the 0.25 s the complete panel takes to hide.
    menus->StartLevel();
    app->Seconds(0.4f);
  }

  std::unique_ptr<FullApp> app;
  GameManager_TowerOfHanoi* menus = nullptr;
};

TEST_F(HanoiMenus, FirstRunSelectsAndGeneratesLevelOne) {
  Open();
  EXPECT_EQ(Pref("thLevel_1"), "Unlocked");
  EXPECT_EQ(CurrentLevel(), 1);
  EXPECT_EQ(menus->selectedLevel, 1);
  EXPECT_EQ(Board().DiskCount, 2);
  EXPECT_EQ(menus->levelNumber->GetText(), "(1/100)");
  EXPECT_TRUE(Shown(menus->MainMenuPanel));
  EXPECT_TRUE(Shown(menus->PlayButton));
  EXPECT_FALSE(Shown(menus->ReplayButton));
  EXPECT_TRUE(menus->BoardBlocked());
  EXPECT_FLOAT_EQ(menus->HelpAnim->speed, 2);
  EXPECT_TRUE(menus->yesButton->interactable);
}

TEST_F(HanoiMenus, PressingALockedLevelChangesOnlyTheCounter) {
  Open(1);
  ASSERT_TRUE(app->Tap("//Page1/Content/9"));
  EXPECT_EQ(menus->levelNumber->GetText(), "(9/100)");
  // The counter shows the locked level, but the selection stays on 2, so the play button still
  // starts a level that is open.
  EXPECT_EQ(menus->selectedLevel, 2);
  EXPECT_TRUE(Shown(menus->PlayButton));
  EXPECT_FALSE(app->Settings().HasKey("thLevel_9"));
}

TEST_F(HanoiMenus, PlayLogsTheStartAndShowsThePlayScreenOnTheNextFrame) {
  Open();
  menus->StartLevel();
  EXPECT_TRUE(Logged(ProgressionStatus::Start, "TowerOfHanoi_Started"));
  // The start is logged within the call, while the change of screens waits for a later frame.
  EXPECT_TRUE(Shown(menus->MainMenuPanel));
  app->Frames(2);
  EXPECT_FALSE(Shown(menus->MainMenuPanel));
  EXPECT_TRUE(Shown(menus->GameplayPanel));
  EXPECT_EQ(menus->LevelNumberGP->GetText(), "1");
  EXPECT_FALSE(menus->BoardBlocked());
}

TEST_F(HanoiMenus, ReplayingLevelThreeWhileSevenIsCurrentAdvancesToFourAndUnlocksNothing) {
  Open(6);
  ASSERT_TRUE(app->Tap("//Page1/Content/3"));
  ASSERT_TRUE(Shown(menus->ReplayButton));
  ASSERT_TRUE(app->Tap("//ReplayButton"));
  app->Seconds(0.2f);
  EXPECT_EQ(menus->LevelNumberGP->GetText(), "3");
  // Counted after the menu taps, so the one extra haptic below belongs to the completion alone.
  const size_t hapticsBefore = app->Fakes().haptics->plays.size();
  Complete();
  EXPECT_TRUE(Logged(ProgressionStatus::Complete, "TowerOfHanoi_Completed"));
  EXPECT_TRUE(Shown(menus->LevelCompletePanel));
  EXPECT_TRUE(Shown(menus->MainMenuPanel));
  ASSERT_EQ(app->Fakes().haptics->plays.size(), hapticsBefore + 1);
  EXPECT_EQ(app->Fakes().haptics->plays.back(), HapticKind::Light);
  // The selection follows the level just played, 3 + 1, while the stored current level stays at 7.
  EXPECT_EQ(menus->selectedLevel, 4);
  EXPECT_EQ(CurrentLevel(), 7);
  EXPECT_FALSE(app->Settings().HasKey("thLevel_8"));
  Play();  // next
  EXPECT_EQ(menus->LevelNumberGP->GetText(), "4");
  EXPECT_EQ(Board().DiskCount, 3);
  EXPECT_FALSE(Shown(menus->LevelCompletePanel));
  EXPECT_TRUE(Shown(menus->GameplayPanel));
}

// The level about to be played decides. After level 4, next plays 5, and 5 + 1 = 6 prompts. After
// level 5 the selection is 6, but a restart goes back to 5 and prompts too. After level 3, next
// plays 4, and 5 does not.
TEST_F(HanoiMenus, TheRatingPromptComesWhenTheNextLevelPlusOneIsAMultipleOfSix) {
  struct Case { int done; bool restart; bool prompt; };
  for (const Case& c : {Case{3, false, true}, Case{4, true, true}, Case{2, false, false}}) {
    Open(c.done);
    Play();
    Complete();  // first completion of the newest level
    // Open makes level done + 1 current, and completing it moves the selection one further.
    EXPECT_EQ(menus->selectedLevel, c.done + 2);
    if (c.restart) menus->RestartLevel(); else menus->StartLevel();
    app->Seconds(0.4f);
    EXPECT_EQ(RatePromptShown(), c.prompt) << "completed level " << c.done + 1;
    EXPECT_EQ(menus->LevelNumberGP->GetText(), std::to_string(c.restart ? c.done + 1 : c.done + 2));
  }
}

TEST_F(HanoiMenus, ADoubleTapOnTheCompletePanelsButtonsActsOnce) {
  for (const char* button : {"//LevelCompletePanel/RestartLevel", "//LevelCompletePanel/StartLevel"}) {
    SCOPED_TRACE(button);
    Open(0);
    Play();
    Complete();  // level 1 solved: the panel offers level 2 (selectedLevel 2)
    ASSERT_TRUE(app->Tap(button));
    // The result is ignored because only a second effect would matter.
    app->Tap(button);  // still shown: it hides 0.25 s later
    app->Seconds(0.5f);
    const bool replay = std::string(button).find("Restart") != std::string::npos;
    EXPECT_EQ(menus->LevelNumberGP->GetText(), replay ? "1" : "2");
    EXPECT_FALSE(Shown(menus->LevelCompletePanel));
    Complete();  // shown again: its buttons act again
    ASSERT_TRUE(app->Tap(button));
    app->Seconds(0.5f);
    // The replay completes level 1 again and returns to it, while next has completed level 2 and
    // goes on to 3.
    EXPECT_EQ(menus->LevelNumberGP->GetText(), replay ? "1" : "3");
    // A restart acting twice would step the selection from 2 to 1 and then to 0, leaving a moves
    // key for a level that does not exist.
    EXPECT_FALSE(app->Settings().HasKey("thMovesCount_0"));
  }
}

TEST_F(HanoiMenus, NextAfterTheLastLevelReturnsToTheMenuWithTheLastLevelSelected) {
  Open(99);
  Play();
  Complete();
  // The stored level runs one past the last of 100, so starting "next" has to end in the menu
  // instead of generating level 101.
  EXPECT_EQ(CurrentLevel(), 101);
  EXPECT_EQ(Pref("thLevel_Completed100"), "Yes");
  Play();
  EXPECT_TRUE(Shown(menus->MainMenuPanel));
  EXPECT_FALSE(Shown(menus->LevelCompletePanel));
  EXPECT_FALSE(Shown(menus->GameplayPanel));
  EXPECT_EQ(menus->selectedLevel, 100);
  EXPECT_TRUE(menus->ButtonOf(100)->MarkShown(LevelMark::CompletedSelected));
  EXPECT_TRUE(Shown(menus->ReplayButton));
  EXPECT_EQ(menus->levelPager->TargetPage(), 4);
}

TEST_F(HanoiMenus, RestartFromThePausePanelRegeneratesTheSameLevel) {
  Open(4);
  Play();
  menus->btnPausePanel();
  EXPECT_TRUE(menus->BoardBlocked());
  menus->RestartLevel();
  app->Seconds(0.4f);
  // Nothing has been completed, so the selection has not moved on and the restart must not step it
  // back, unlike a restart from the complete panel.
  EXPECT_EQ(menus->selectedLevel, 5);
  EXPECT_FALSE(Shown(menus->PausePanel));
  EXPECT_TRUE(Shown(menus->GameplayPanel));
  EXPECT_EQ(Board().MovesCountText->GetText(), "0");
}

TEST_F(HanoiMenus, HomeFromThePausePanelLeavesForTheHub) {
  Open();
  Play();
  menus->btnPausePanel();
  const int clicks = app->Plays(kSoundClick);
  menus->btnHome();
  // Compared before any frame runs, so the click has to be played within btnHome itself, before
  // the game closes.
  EXPECT_GT(app->Plays(kSoundClick), clicks);
  app->Frames(2);
  // The game is gone by now, so `menus` must not be used from here on.
  EXPECT_FALSE(GameManager_TowerOfHanoi::Instance);
  EXPECT_FALSE(app->Hub().currentGame);
  EXPECT_TRUE(Shown(app->Hub().MainMenu));
}

TEST_F(HanoiMenus, TheBackKeyClosesTheTopPanelThenPausesThenLeaves) {
  Open();
  Play();
  auto back = [&] {
    // Goes through the app's input, so the hub and the game settle between them who takes the key.
    Input::Of(app->scene).KeyBack();
    app->Frames(2);
  };
  menus->btnHowToPlay();
  // Raised after the how-to-play panel, so two panels are open at once and the first key press
  // must close only the hub's.
  app->Hub().RatePanel->SetActive(true);
  app->Frames(1);
  back();  // the hub's rating prompt over the game takes the key
  EXPECT_FALSE(RatePromptShown());
  EXPECT_TRUE(Shown(menus->HowToPlayPanel));
  back();
  EXPECT_FALSE(Shown(menus->HowToPlayPanel));
  back();
  EXPECT_TRUE(Shown(menus->PausePanel));
  back();
  EXPECT_FALSE(Shown(menus->PausePanel));
  Complete();
  back();  // the level-complete panel gives way to the level menu, on the next level
  EXPECT_FALSE(Shown(menus->LevelCompletePanel));
  EXPECT_TRUE(Shown(menus->MainMenuPanel));
  // Level 2 has 3 disks against level 1's 2, which shows that the next level's board has already
  // been generated behind the menu.
  EXPECT_EQ(Board().DiskCount, 3);
  back();
  EXPECT_FALSE(GameManager_TowerOfHanoi::Instance);
  EXPECT_TRUE(Shown(app->Hub().MainMenu));
}

TEST_F(HanoiMenus, AnsweringTheQuestionTakesTheOtherAnswerAway) {
  Open();
  menus->DisableButtonInteraction_NoButton();
  // The No button is the one switched off here. Yes stays pressable and takes the tint checked
  // below.
  EXPECT_FALSE(menus->noButton->interactable);
  EXPECT_TRUE(menus->yesButton->interactable);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(menus->yesButton->GetComponent<Image>()->color, (Color{0.8f, 0.65f, 0.65f, 1}));
}

}  // namespace
}  // namespace zv
