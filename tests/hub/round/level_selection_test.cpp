// Level selection of a game with levels: which level opens selected, taps on level buttons, and
// starting the next level, through a tiny game with four level templates.
#include <gtest/gtest.h>

#include "hub/level_selection.h"
#include "hub/level_selection_screen.h"
#include "round_hub_fixture.h"

namespace zv {
namespace {

using testing::RoundHub;

constexpr int kLevels = 4;

// Returns a template that builds the game's root with its LevelSelection and both screens. The
// flag is captured by value because the template runs later, when the hub opens the game.
Template LevelGame(bool unlockAll) {
  return [unlockAll](GameObject* parent) {
    GameObject* root = parent->GetScene().CreateObject("LevelGame", parent);
    root->AddComponent<RectTransform>()->Stretch();
    auto* selection = root->AddComponent<LevelSelection>();
    // Borrows an existing game's name, which is where the "CoffeeMaker_" prefix of the lock keys
    // and progression texts in these tests comes from.
    selection->gameName = static_cast<int>(CurrentGame::CoffeeMaker);
    selection->hasLevels = true;
    selection->unlockAllLevels = unlockAll;
    for (int i = 0; i < kLevels; ++i)
      selection->levelTemplates.push_back([i](GameObject* p) {
        return p->GetScene().CreateObject("LevelObject" + std::to_string(i), p);
      });
    TrainingGameLook look{"Level game", "☕", 2};
    BuildStartScreen(root, *selection, look);
    BuildResultsScreen(root, *selection, look);
    return root;
  };
}

// Lock keys count from 0 while button names and captions count from 1: CoffeeMaker_Locked_2
// belongs to the button Level3.
std::string LockKey(int i) { return "CoffeeMaker_Locked_" + std::to_string(i); }

// Stores the first openLevels levels as open, then opens the game. The keys have to be written
// first, because the selection made on opening depends on them.
struct LevelHub : RoundHub {
  explicit LevelHub(int openLevels = 0, bool unlockAll = false) {
    for (int i = 0; i < openLevels; ++i) Settings().SetInt(LockKey(i), 5);
    Open(LevelGame(unlockAll));
    // Fetched after Open, when the component exists. The scene owns it, so the pointer is valid
    // only as long as the game object lives.
    selection = LevelSelection::Instance.Get();
  }
  // The shown children of level button i ("LevelNumber", "Locked", "Selected").
  bool ChildShown(int i, const char* child) const {
    return Find("//Level" + std::to_string(i + 1))->FindChild(child)->ActiveSelf();
  }
  LevelSelection* selection = nullptr;
};

// With nothing stored, opening the game itself unlocks the first level and writes 5 under its key,
// so 0 open levels end as index 0 and "(1/4)". With 3 open, index 2 is selected and the text reads
// "(3/4)".
TEST(LevelSelectionLevels, OpensWithTheHighestOpenLevelSelected) {
  struct Case {
    int openBefore;
    int selected;
    const char* count;
  };
  for (const Case& c : {Case{0, 0, "(1/4)"}, Case{3, 2, "(3/4)"}, Case{4, 3, "(4/4)"}}) {
    SCOPED_TRACE(c.openBefore);
    LevelHub hub(c.openBefore);
    ASSERT_NE(hub.selection, nullptr);
    EXPECT_EQ(hub.selection->selectedLevel, c.selected);
    EXPECT_EQ(hub.TextOf("//LevelCountText"), c.count);
    EXPECT_EQ(hub.Settings().GetInt(LockKey(0)), 5);
    // At least one level is open once the game has started, even when none was stored.
    const int open = std::max(c.openBefore, 1);
    for (int i = 0; i < kLevels; ++i) {
      EXPECT_EQ(hub.ChildShown(i, "LevelNumber"), i < open) << i;
      EXPECT_EQ(hub.ChildShown(i, "Locked"), i >= open) << i;
      EXPECT_EQ(hub.ChildShown(i, "Selected"), i == c.selected) << i;
    }
  }
}

// Selects index 0, unlike four levels opened through stored keys, where the highest, index 3, is
// selected.
TEST(LevelSelectionLevels, UnlockAllOpensEveryLevelAndSelectsTheFirst) {
  LevelHub hub(/*openLevels=*/0, /*unlockAll=*/true);
  for (int i = 0; i < kLevels; ++i) {
    EXPECT_EQ(hub.Settings().GetInt(LockKey(i)), 5);
    EXPECT_TRUE(hub.ChildShown(i, "LevelNumber"));
    EXPECT_EQ(hub.ChildShown(i, "Selected"), i == 0);
  }
  EXPECT_EQ(hub.selection->selectedLevel, 0);
  EXPECT_EQ(hub.TextOf("//LevelCountText"), "(1/4)");
}

TEST(LevelSelectionLevels, TapOnALockedLevelOnlyClicks) {
  LevelHub hub(/*openLevels=*/2);
  // Compared as a difference, so sounds played while the game was opening do not matter.
  const int clicks = hub.Plays("Click");
  ASSERT_TRUE(hub.Tap("//Level4"));
  EXPECT_EQ(hub.Plays("Click"), clicks + 1);
  EXPECT_EQ(hub.selection->selectedLevel, 1);
  EXPECT_EQ(hub.TextOf("//LevelCountText"), "(2/4)");
  EXPECT_TRUE(hub.ChildShown(1, "Selected"));

  ASSERT_TRUE(hub.Tap("//Level1"));
  EXPECT_EQ(hub.selection->selectedLevel, 0);
  EXPECT_EQ(hub.TextOf("//LevelCountText"), "(1/4)");
  EXPECT_TRUE(hub.ChildShown(0, "Selected"));
  EXPECT_FALSE(hub.ChildShown(1, "Selected"));
}

// Three open levels select index 2. The player sees and the log records "Level 3", while the
// created object is LevelObject2, named by its index.
TEST(LevelSelectionLevels, StartAndNextRunTheFollowingLevelsUntilTheLast) {
  LevelHub hub(/*openLevels=*/3);
  ASSERT_TRUE(hub.Tap("//btnStartLevel"));
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Start, "CoffeeMaker_Started_Level_3"));
  EXPECT_EQ(hub.TextOf("//txtLevelNumber"), "Level 3");
  EXPECT_TRUE(hub.Shown("//LevelNumberHolder"));
  GameObject* level = hub.Find("//LevelObject2");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->Parent(), &hub.selection->Object());

  hub.selection->btnNext();  // the next level starts whether or not its key is open
  // Gives the replaced level a frame to disappear before the lookups; only one level object may
  // remain under the selection.
  hub.Frames(1);
  EXPECT_EQ(hub.Find("//LevelObject2"), nullptr);
  EXPECT_NE(hub.Find("//LevelObject3"), nullptr);
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Start, "CoffeeMaker_Started_Level_4"));

  // Waits until the round is really running, so that GameStarted being false further down proves
  // that btnNext ended it and not that it had never begun.
  hub.Seconds(2);  // countdown over
  ASSERT_TRUE(hub.hub->GameStarted);
  hub.selection->btnNext();  // past the last level: nothing starts
  hub.Frames(2);
  EXPECT_EQ(hub.Find("//LevelObject3"), nullptr);
  // Index 4 would be one past the four templates.
  EXPECT_EQ(hub.Find("//LevelObject4"), nullptr);
  EXPECT_FALSE(hub.hub->GameStarted);
  EXPECT_FALSE(hub.Shown("//GameplayPanel"));
  EXPECT_FALSE(hub.Shown("//LevelFinishPanel"));
  // After the last level there is nothing to go on to, so only the play-again button is offered.
  EXPECT_FALSE(hub.selection->LevelFinishBottonButton->ActiveSelf());
  EXPECT_TRUE(hub.selection->LevelFinishPlayAgainButton->ActiveSelf());
  // The selection stays on index 3 and is not advanced past the end, so playing again has a valid
  // level.
  EXPECT_EQ(hub.selection->selectedLevel, kLevels - 1);
}

}  // namespace
}  // namespace zv
