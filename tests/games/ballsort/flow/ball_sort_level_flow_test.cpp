// Ball sort's level flow: solving, the level-complete panel, next / skip / restart through the
// hub's rebuild, the review check, and the main-menu path back to the board.
#include "ball_sort_flow_fixture.h"

#include "app/game_manager.h"
#include "games/ballsort/ball_sort_game_manager.h"
#include "games/ballsort/holder.h"
#include "games/ballsort/level_manager.h"
#include "games/ballsort/zozurav_ivududa.h"
#include "platform/ui/text.h"

namespace zv::testing {
namespace {

using zuballsort::LevelManager;

// The rebuild: the old root leaves, the hub builds a new one and presses its startbutton 0.5 s later.
void RunRebuild(FullApp& app) { app.Seconds(1.0f); }

// Open() gets no stored progress, so the app starts at level 1 of the fixture's 13 one-move
// levels. That is also why the tutorial object shows here and is gone once level 2 plays.
TEST_F(BallSortFlow, SolvingShowsPanelWithLevelAndPraise) {
  Open();
  ASSERT_TRUE(Start("//startbutton"));
  EXPECT_EQ(PlayingLevel(), 1);
  EXPECT_TRUE(Shown("//_lvlTutorial"));
  SolveAndShowPanel();
  EXPECT_TRUE(Shown("//_levelCompletePanel"));
  EXPECT_EQ(app->Find("//_txtLevel")->GetComponent<Text>()->GetText(), "Level 1");
  EXPECT_FALSE(app->Find("//_toastTxt")->GetComponent<Text>()->GetText().empty());
  EXPECT_TRUE(Shown("//NextButton"));
  EXPECT_FALSE(Shown("//HomeButton"));
  EXPECT_FALSE(Shown("//BottomBar"));
  // Solving stores the progress, not the button on the panel: both keys already point at level 2
  // before NextButton is tapped. A level's own key is kGame followed by its number, and 1 means
  // the level is open.
  EXPECT_EQ(app->Settings().GetInt("LastLevelPlayed"), 2);
  EXPECT_EQ(app->Settings().GetInt("ZozuravIvududa2"), 1);

  ASSERT_TRUE(app->Tap("//NextButton"));
  RunRebuild(*app);
  EXPECT_EQ(PlayingLevel(), 2);
  EXPECT_FALSE(Shown("//_lvlTutorial"));
  EXPECT_FALSE(Shown("//_levelCompletePanel"));
}

// Progress(5) leaves levels 1 to 5 completed, level 6 open and LastLevelPlayed at 6. Solving the
// replayed level 2 pulls LastLevelPlayed back to 2 + 1 = 3, while TotalLevelsUnlocked keeps its 6,
// so a replay moves the place to continue without locking anything.
TEST_F(BallSortFlow, ReplayingAnOlderLevelWritesThatLevelPlusOne) {
  Open(Progress(5));
  ClickTile(2);
  ASSERT_TRUE(Start("//replayButton"));
  EXPECT_EQ(PlayingLevel(), 2);
  SolveAndShowPanel();
  EXPECT_EQ(app->Settings().GetInt("LastLevelPlayed"), 3);
  EXPECT_EQ(app->Settings().GetInt("TotalLevelsUnlocked"), 6);
}

// Progress(12) opens level 13, the last of the file. There is no level after it, so the panel
// offers HomeButton, and that tap leaves ball sort altogether instead of asking for a rebuild.
TEST_F(BallSortFlow, LastLevelShowsHomeInsteadOfNext) {
  Open(Progress(kLevels - 1));
  ASSERT_TRUE(Start("//startbutton"));
  ASSERT_EQ(PlayingLevel(), kLevels);
  EXPECT_FALSE(Shown("//skiplevel"));  // nothing to skip to
  SolveAndShowPanel();
  EXPECT_TRUE(Shown("//HomeButton"));
  EXPECT_FALSE(Shown("//NextButton"));
  ASSERT_TRUE(app->Tap("//HomeButton"));
  app->Frames(2);
  EXPECT_FALSE(app->Hub().currentGame);
}

TEST_F(BallSortFlow, ReviewCheckOnEverySixthLevelWhenContinuingNotWhenSkipping) {
  struct Case {
    int level;
    bool skip, review;
  };
  // Level 5 is the negative case, 6 and 12 are the first two multiples of six, and the same two
  // levels are then skipped to show that skipping never asks for a review.
  for (const Case& c : {Case{5, false, false}, Case{6, false, true}, Case{12, false, true}, Case{6, true, false},
                        Case{12, true, false}}) {
    Open(Progress(c.level - 1));
    ASSERT_TRUE(Start("//startbutton"));
    ASSERT_EQ(PlayingLevel(), c.level);
    if (c.skip) {
      ASSERT_TRUE(app->Tap("//skiplevel"));
    } else {
      SolveAndShowPanel();
      ASSERT_TRUE(app->Tap("//NextButton"));
    }
    // The panel is read before the rebuild is waited out. The level check after RunRebuild then
    // shows that an open review panel does not hold up the next level: level 6 still leads to 7.
    EXPECT_EQ(app->Hub().RatePanel->ActiveSelf(), c.review) << "level " << c.level << " skip " << c.skip;
    RunRebuild(*app);
    EXPECT_EQ(PlayingLevel(), c.level + 1) << "level " << c.level << " skip " << c.skip;
  }
}

TEST_F(BallSortFlow, SkipCompletesTheLevelAndRebuildsOnTheNext) {
  Open(Progress(3));
  ASSERT_TRUE(Start("//startbutton"));
  ASSERT_EQ(PlayingLevel(), 4);
  // Held across the rebuild on purpose: the Ref turns false when its object is destroyed, which is
  // how the test tells a new root from a reused one.
  Ref<GameObject> oldRoot = app->Hub().currentGame;
  ASSERT_TRUE(app->Tap("//skiplevel"));
  ISettingsStore& s = app->Settings();
  // A skip counts as a completion. With three levels done before, level 4 gets its completed key,
  // level 5 opens and the Easy count goes from 3 to 4, all before the rebuild has run.
  EXPECT_EQ(s.GetInt("ZozuravIvududa4completed"), 1);
  EXPECT_EQ(s.GetInt("ZozuravIvududa5"), 1);
  EXPECT_EQ(s.GetInt("LastLevelPlayed"), 5);
  EXPECT_EQ(s.GetInt("Easy_Level_Complete"), 4);
  // 0.3 s lands between the building of the new root and the hub's press at 0.5 s, so there is no
  // board yet and the loading splash still covers the screen.
  app->Seconds(0.3f);
  EXPECT_EQ(PlayingLevel(), 0);  // the new root waits in its main menu for the hub's press
  EXPECT_TRUE(app->Hub().LoadingSplash->ActiveSelf());
  RunRebuild(*app);
  EXPECT_FALSE(oldRoot);  // destroyed, a new root plays
  EXPECT_TRUE(app->Hub().currentGame);
  EXPECT_FALSE(GameManager::IsBallSortRestart);
  EXPECT_EQ(PlayingLevel(), 5);
}

TEST_F(BallSortFlow, SkipIsInertOnceTheLevelIsSolved) {
  Open();
  ASSERT_TRUE(Start("//startbutton"));
  zuballsort::LevelManager* board = zuballsort::LevelManager::Instance.Get();
  ASSERT_NE(board, nullptr);
  // Holder 1 has the only loose ball, so it is tapped first as the source. The second tap drops
  // the ball onto [0, 0, 0], which gives four equal balls and solves the level.
  board->OnClickHolder(*board->Holders()[1]);
  board->OnClickHolder(*board->Holders()[0]);  // solved; the panel follows 0.7 s later
  app->Seconds(0.3f);
  // The result of this tap is not asserted, because only its effect matters: level 2 is already
  // open through the solve, and a skip that got through would show up in the keys read next.
  app->Tap("//skiplevel");  // in the pause before the panel: ignored
  EXPECT_EQ(app->Settings().GetInt("LastLevelPlayed"), 2);
  EXPECT_EQ(app->Settings().GetInt("ZozuravIvududa3"), 0);  // level 3 stays locked
  // Together with the 0.3 s above this makes 1.5 s, well past the 0.7 s pause, so the panel must
  // be up.
  app->Seconds(1.2f);
  ASSERT_TRUE(Shown("//_levelCompletePanel"));
  // A double tap on Continue acts once.
  ASSERT_TRUE(app->Tap("//NextButton"));
  app->Tap("//NextButton");
  RunRebuild(*app);
  EXPECT_EQ(PlayingLevel(), 2);
}

TEST_F(BallSortFlow, SkipWhileReplayingGoesToTheLevelAfterTheReplayedOne) {
  Open(Progress(4));  // level 5 open
  ClickTile(2);
  ASSERT_TRUE(Start("//replayButton"));
  ASSERT_EQ(PlayingLevel(), 2);
  ASSERT_TRUE(app->Tap("//skiplevel"));
  EXPECT_EQ(app->Settings().GetInt("LastLevelPlayed"), 3);
  RunRebuild(*app);
  EXPECT_EQ(PlayingLevel(), 3);
  EXPECT_EQ(app->Settings().GetInt("ZozuravIvududa7"), 0);  // nothing past the open level opened
}

// Replaying level 2 does not touch LastLevelPlayed until the level is solved or skipped, so it
// still holds 5. The rebuild starts from that key, and a restart therefore lands on level 5 and
// not on the replayed level.
TEST_F(BallSortFlow, RestartWhileReplayingContinuesWithLastLevelPlayed) {
  Open(Progress(4));
  ClickTile(2);
  ASSERT_TRUE(Start("//replayButton"));
  ASSERT_EQ(PlayingLevel(), 2);
  ASSERT_TRUE(app->Tap("//btnRestart"));
  RunRebuild(*app);
  EXPECT_EQ(PlayingLevel(), 5);
}

TEST_F(BallSortFlow, ArrangingThePrefsContinuesAtTheHighestLevelReached) {
  Open(Progress(4, /*last=*/2));  // level 5 reached, level 2 replayed last
  app->Hub().ArrangemarblePrefsSettingsforLevelUnlocking();
  EXPECT_EQ(app->Settings().GetInt("LastLevelPlayed"), 5);
  ASSERT_TRUE(Start("//startbutton"));
  EXPECT_EQ(PlayingLevel(), 5);
  app->Settings().DeleteKey("LastLevelPlayed");  // an absent key stays absent
  app->Hub().ArrangemarblePrefsSettingsforLevelUnlocking();
  EXPECT_FALSE(app->Settings().HasKey("LastLevelPlayed"));
}

TEST_F(BallSortFlow, MainMenuThenPlayAgainStartsOnAClearedBoard) {
  Open();
  ASSERT_TRUE(Start("//startbutton"));
  SolveAndShowPanel();
  // Kept to prove that the main-menu path reuses the root: it must still be alive after the second
  // start, unlike after next, skip or restart.
  Ref<GameObject> root = app->Hub().currentGame;
  ASSERT_TRUE(app->Tap("//btnMainMenu"));
  app->Seconds(0.5f);
  EXPECT_TRUE(Shown("//MianScene"));
  EXPECT_EQ(PlayingLevel(), 0);
  ASSERT_TRUE(Start("//startbutton"));
  EXPECT_TRUE(root);  // no rebuild on this path
  EXPECT_EQ(PlayingLevel(), 2);
  LevelManager& board = *LevelManager::Instance;
  // Both counts are needed. Holders() is the board's own list, while the search under Parent would
  // also find holder objects left over from level 1, giving 4 instead of 2.
  EXPECT_EQ(board.Holders().size(), 2u);
  EXPECT_EQ(board.Parent->GetComponentsInChildren<zuballsort::Holder>().size(), 2u);
  EXPECT_EQ(board.CurrentState, LevelManager::State::Playing);
  EXPECT_FALSE(Shown("//_levelCompletePanel"));
  EXPECT_TRUE(Shown("//BottomBar"));
  EXPECT_EQ(app->Find("//_lvlTxt")->GetComponent<Text>()->GetText(), "Level 2");
  // Solving once more shows that the reused board still reacts to taps and that the panel text
  // follows the new level.
  SolveAndShowPanel();
  EXPECT_EQ(app->Find("//_txtLevel")->GetComponent<Text>()->GetText(), "Level 2");
}

TEST_F(BallSortFlow, UndoButtonIsInteractableExactlyWhileTheBoardHasUndoSteps) {
  // The fixture's levels are solved by their first move, so this test needs a board that stays in
  // play. The file has to be written before Open(), which is when the level files are read.
  WriteLevelFile(zuballsort::GameMode::Easy,
                 "{\"levels\": [{\"no\": 1, \"map\": [{\"values\": [0, 1]}, {\"values\": [1, 0]}, {\"values\": []}]}]}");
  Open();
  ASSERT_TRUE(Start("//startbutton"));
  Button* undo = app->Find("//_undoBtn")->GetComponent<Button>();
  EXPECT_FALSE(undo->interactable);
  LevelManager& board = *LevelManager::Instance;
  // The top ball is the last value, so the 1 leaves [0, 1] for the empty holder and the board
  // becomes [0], [1, 0], [1]. That is one undo step, and taking it back empties the history and
  // returns holder 0 to 2 balls.
  board.OnClickHolder(*board.Holders()[0]);
  board.OnClickHolder(*board.Holders()[2]);
  app->Frames(2);
  EXPECT_TRUE(undo->interactable);
  ASSERT_TRUE(app->Tap("//_undoBtn"));
  app->Frames(2);
  EXPECT_FALSE(undo->interactable);
  EXPECT_EQ(board.Holders()[0]->BallCount(), 2);
}

}  // namespace
}  // namespace zv::testing
