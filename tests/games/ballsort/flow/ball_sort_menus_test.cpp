// Ball sort's main menu and level list: first-start keys, the counter, tile marks and colours,
// selection, the refused level file and level, the back key.
#include "ball_sort_flow_fixture.h"

#include "app/game_manager.h"
#include "games/ballsort/ball_sort_look.h"
#include "games/ballsort/level_tile_ui.h"
#include "games/ballsort/levels_panel.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"

namespace zv::testing {
namespace {

using zuballsort::LevelTileUI;
namespace look = zuballsort::look;

// The text reads "(selected level/number of levels)": selecting tile 3 of 13 gives "(3/13)".
std::string Counter(const FullApp& app) { return app.Find("//levelNumberText")->GetComponent<Text>()->GetText(); }

// A missing mark counts as off. EXPECT_FALSE(On(...)) therefore also passes for a tile that has no
// such mark; only a true result proves that the mark exists.
bool On(const Ref<GameObject>& mark) { return mark && mark->ActiveSelf(); }

TEST_F(BallSortFlow, FirstStartWritesDefaultsAndMarksLevelOneCurrent) {
  Open();
  ISettingsStore& s = app->Settings();
  EXPECT_EQ(s.GetInt("UndoCount"), 3);
  EXPECT_EQ(s.GetInt("HolderAddBtnUsed"), 1);
  // Only the presence of this key is pinned, not its value.
  EXPECT_TRUE(s.HasKey("HolderAddBtnCanBeUsed"));
  EXPECT_EQ(s.GetInt("TotalLevelsUnlocked"), 1);
  EXPECT_EQ(s.GetInt("LastLevelPlayed"), 1);
  EXPECT_EQ(s.GetInt("ZozuravIvududa1"), 1);
  EXPECT_EQ(Counter(*app), "(1/13)");
  EXPECT_TRUE(Shown("//MianScene"));

  LevelTileUI& first = Tile(1);
  EXPECT_TRUE(On(first.UnLockedSelectedMark));
  EXPECT_FALSE(On(first._lockMark));
  EXPECT_EQ(first._txt->color, look::kNumberCurrent);
  LevelTileUI& second = Tile(2);
  EXPECT_TRUE(On(second._lockMark));
  EXPECT_FALSE(On(second.UnLockedUnSelectedMark));
  // A locked tile uses the same number colour as an open one that is not selected, so the lock
  // mark is what tells them apart.
  EXPECT_EQ(second._txt->color, look::kNumberOpen);
  EXPECT_EQ(zuballsort::LevelsPanel::ins->gridPanel.size(), 1u);  // 13 tiles on one page of 20
}

TEST_F(BallSortFlow, TilesShowProgressAndSelectionPicksPlayOrReplay) {
  Open(Progress(2));  // 1 and 2 completed, 3 current, 4 locked
  struct Case {
    int no;
    bool complete, lock, openFace;
    Color number;
  };
  // Tile 3 is unlocked yet has no open face, because it is the selected tile and wears
  // UnLockedSelectedMark instead. Tile 2 is left out, being completed just like tile 1.
  for (const Case& c : {Case{1, true, false, true, look::kNumberCompleted}, Case{3, false, false, false, look::kNumberCurrent},
                        Case{4, false, true, false, look::kNumberOpen}}) {
    LevelTileUI& tile = Tile(c.no);
    EXPECT_EQ(On(tile._completeMark), c.complete) << c.no;
    EXPECT_EQ(On(tile._lockMark), c.lock) << c.no;
    EXPECT_EQ(On(tile.UnLockedUnSelectedMark), c.openFace) << c.no;
    EXPECT_EQ(tile._txt->color, c.number) << c.no;
  }
  EXPECT_TRUE(On(Tile(3).UnLockedSelectedMark));

  ClickTile(1);  // completed: replay
  EXPECT_TRUE(Shown("//replayButton"));
  // This path has a capital B, unlike the "//startbutton" that the tests pass to Start().
  EXPECT_FALSE(Shown("//startButton"));
  EXPECT_TRUE(On(Tile(1).selectedMark));
  // Selection wins over completion in the number's colour: tile 1 turns from completed to current,
  // and tile 3 drops to the open colour. Selecting tile 3 again must give tile 1 its completed
  // colour back.
  EXPECT_EQ(Tile(1)._txt->color, look::kNumberCurrent);
  EXPECT_EQ(Tile(3)._txt->color, look::kNumberOpen);
  EXPECT_FALSE(On(Tile(3).UnLockedSelectedMark));
  EXPECT_EQ(Counter(*app), "(1/13)");

  ClickTile(3);  // open: play
  EXPECT_TRUE(Shown("//startButton"));
  EXPECT_FALSE(Shown("//replayButton"));
  EXPECT_FALSE(On(Tile(1).selectedMark));
  EXPECT_EQ(Tile(1)._txt->color, look::kNumberCompleted);
  EXPECT_EQ(Counter(*app), "(3/13)");

  ClickTile(4);  // locked: nothing changes
  EXPECT_EQ(Counter(*app), "(3/13)");
  // Compares addresses, so the selection must still be the very tile object of level 3.
  EXPECT_TRUE(zuballsort::LevelsPanel::ins->selectedTileUI.Get() == &Tile(3));
}

TEST_F(BallSortFlow, ManyLevelsFillPagesOfTwenty) {
  WriteLevelFile(zuballsort::GameMode::Easy, OneMoveLevels(45));
  Open();
  const auto& pages = zuballsort::LevelsPanel::ins->gridPanel;
  // 45 levels make pages of 20, 20 and 5. Indexes count from 0 and endIndex is exclusive, so page
  // 1 covers 20 up to 40 and its first tile is level 21.
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[1]->startIndex, 20);
  EXPECT_EQ(pages[1]->endIndex, 40);
  EXPECT_EQ(pages[2]->endIndex, 45);
  EXPECT_EQ(pages[2]->levelObjects.size(), 5u);
  EXPECT_TRUE(Tile(21).Object().Parent() == pages[1]->ObjectPtr());
  EXPECT_EQ(Counter(*app), "(1/45)");  // the real count of levels
}

TEST_F(BallSortFlow, RefusedLevelFileShowsMessageAndEasyStillPlays) {
  // A file must number its levels from 1, so a first level numbered 7 gets the whole Normal file
  // refused. The Easy file is a separate one and stays playable.
  WriteLevelFile(zuballsort::GameMode::Normal, "{\"levels\": [{\"no\": 7, \"map\": []}]}");
  Open();
  EXPECT_TRUE(app->Hub().MessagePanel->ActiveSelf());
  EXPECT_EQ(app->Hub().MessageText->GetText(), "Some levels could not be loaded.");
  app->Hub().HideMessage();
  ASSERT_TRUE(Start("//startbutton"));
  EXPECT_EQ(PlayingLevel(), 1);
}

TEST_F(BallSortFlow, LevelWithoutHoldersIsRefusedByPlay) {
  // An empty map is valid to the parser, so the file loads and the refusal comes only when level 2
  // is started. Start() still succeeds, since the button can be tapped; the missing board and the
  // message show the refusal.
  WriteLevelFile(zuballsort::GameMode::Easy, OneMoveLevels(kLevels, /*emptyNo=*/2));
  Open(Progress(1));
  ASSERT_TRUE(Start("//startbutton"));
  EXPECT_EQ(PlayingLevel(), 0);
  EXPECT_TRUE(Shown("//MianScene"));
  EXPECT_TRUE(app->Hub().MessagePanel->ActiveSelf());
  EXPECT_EQ(app->Hub().MessageText->GetText(), "This level could not be loaded.");
}

TEST_F(BallSortFlow, BackKeyClosesTopPanelPausesAndLeaves) {
  Open();
  // The two frames after the key let the press be handled and the panels change before anything is
  // read.
  auto back = [&] {
    Input::Of(app->scene).KeyBack();
    app->Frames(2);
  };
  app->Tap("//btnLevels");
  ASSERT_TRUE(Shown("//LevelsSheet"));
  back();
  EXPECT_FALSE(Shown("//LevelsSheet"));
  EXPECT_TRUE(Shown("//MianScene"));

  ASSERT_TRUE(Start("//startbutton"));
  back();
  EXPECT_TRUE(Shown("//pauseScreen"));
  back();
  EXPECT_FALSE(Shown("//pauseScreen"));
  EXPECT_EQ(PlayingLevel(), 1);

  // Reaches the menu through the pause screen this time. With no panel left to close, the next
  // back key leaves ball sort for the hub's main menu.
  app->Tap("//btnPause");
  app->Tap("//btnPauseLevels");
  app->Seconds(0.5f);
  EXPECT_TRUE(Shown("//MianScene"));
  back();
  EXPECT_FALSE(app->Hub().currentGame);
  EXPECT_TRUE(app->Hub().MainMenu->ActiveSelf());
}

TEST_F(BallSortFlow, BackKeyOverTheTutorialOrAMessageClosesOnlyThat) {
  // Stored before the app is built. The test depends on _tutorialPanel opening over the board,
  // which the ASSERT after Start() confirms.
  Open([](ISettingsStore& s) { s.SetInt("IsFirstTime", 1); });
  auto back = [&] {
    Input::Of(app->scene).KeyBack();
    app->Frames(2);
  };
  app->Hub().ShowMessage("Some levels could not be loaded.");
  app->Frames(1);
  back();
  EXPECT_FALSE(app->Hub().MessagePanel->ActiveSelf());
  // One press may close only one layer: had it also reached the menu below, ball sort would have
  // been left. Over the board the same slip would open pauseScreen, which the later checks rule
  // out.
  EXPECT_TRUE(app->Hub().currentGame);  // still in ball sort's menu
  EXPECT_TRUE(Shown("//MianScene"));

  ASSERT_TRUE(Start("//startbutton"));
  ASSERT_TRUE(Shown("//_tutorialPanel"));
  back();
  EXPECT_FALSE(Shown("//_tutorialPanel"));
  EXPECT_FALSE(Shown("//pauseScreen"));
  app->Hub().ShowMessage("Some levels could not be loaded.");
  app->Frames(1);
  back();
  EXPECT_FALSE(app->Hub().MessagePanel->ActiveSelf());
  EXPECT_FALSE(Shown("//pauseScreen"));
  EXPECT_EQ(PlayingLevel(), 1);
}

}  // namespace
}  // namespace zv::testing
