// The shared puzzle level menu on a fake game: seven levels, two by two per page, keys "fk".
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/sound_manager.h"
#include "games/common/level_menu/grid_info.h"
#include "games/common/level_menu/level_pages.h"
#include "games/common/level_menu/level_tile.h"
#include "games/common/level_menu/puzzle_level_menu.h"
#include "platform/input/input.h"
#include "platform/ui/ui_factory.h"
#include "support/app_test_scene.h"

namespace zv {
namespace {

// Seven levels on pages of four leave a last page of three, so the tests meet both a full and a
// partly filled page.
constexpr int kLevels = 7;
// The three colours differ so that a colour check tells the states apart. A level that is unlocked
// but neither selected nor completed has no colour of its own: it is expected in kLocked.
const Color kLocked = Color::Hex(0x111111), kSelected = Color::Hex(0x222222), kCompleted = Color::Hex(0x333333);

// Stands in for a game's own tile builder, with the default look. The LevelSelectButton component
// has to be on the tile before WireLevelButton can join the two.
GameObject* FakeLevelButton(GameObject* parent) {
  Button* tile = BuildLevelTile(parent, LevelTileLook{});
  WireLevelButton(*tile, *tile->Object().AddComponent<LevelSelectButton>());
  return &tile->Object();
}

// Nothing is built in a constructor or SetUp: a test calls Build itself, so it can seed the store
// first. Build may run twice in one test, since the app and its settings outlive a screen; that is
// how a later start of the game is imitated.
class FakeMenu : public ::testing::Test {
 protected:
  // `progress` runs on the store before the menu is set up.
  template <class F = void (*)(ISettingsStore&)>
  void Build(F progress = [](ISettingsStore&) {}) {
    progress(app.Settings());
    // The sound manager hangs outside Screen, so a second Build finds the one from the first and
    // must not add another.
    if (!SoundManager::Instance) app.scene.CreateObject("SoundManager")->AddComponent<SoundManager>();
    GameObject* screen = app.scene.CreateObject("Screen", app.canvas);
    AddRect(screen, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    menu = screen->AddComponent<PuzzleLevelMenu>();
    // The tests spell the resulting keys out by hand, such as "fkLevel_2", "fkLevel_Completed1"
    // and "fkCurrentLevel", so a change to the key format fails here instead of quietly losing
    // stored progress.
    menu->policy.keys.prefix = "fk";
    // Keeps the whole sequence of calls, not just the last level, so a test can also show that a
    // step made no call or exactly one.
    menu->policy.onLevelSelected = [this](int level) { generated.push_back(level); };
    menu->LevelCount = kLevels;
    menu->LockedColor = kLocked;
    menu->SelectedColor = kSelected;
    menu->CompletedColor = kCompleted;
    menu->LevelSelectionButton = FakeLevelButton;
    LevelPagesLayout layout;
    layout.rows = layout.columns = 2;
    AttachLevelPages(*menu, BuildLevelPages(screen, {0.5f, 0.5f}, {0, 200}, {1080, 500}, kLevels, layout));
    menu->PlayButton = &CreateButton(screen, "PlayButton", "Play", {0.5f, 0}, {0, 100})->Object();
    menu->ReplayButton = &CreateButton(screen, "ReplayButton", "Replay", {0.5f, 0}, {0, 300})->Object();
    menu->levelNumber = CreateText(screen, "levelNumber", "", 40, Color::White(), {0.5f, 1}, {0, -100});
    // Comes last because it works on what was assigned above: keys, level count, colours, tile
    // builder, pages, buttons and label.
    menu->SetUpLevels();
    app.Frames(2);
  }

  // Levels count from 1. The pointer is dereferenced directly, so this needs a Build first and a
  // level from 1 to kLevels.
  LevelSelectButton& ButtonOf(int level) { return *menu->ButtonOf(level); }
  // The shown marks, e.g. "L" or "AS", joined by '+' when several show.
  std::string Marks(int level) {
    // The order must match the values of LevelMark, since the loop casts its index to that type. A
    // new mark needs a code here as well: the array is sized by kLevelMarkCount, so a missing
    // entry would be a null pointer.
    static const char* kCodes[kLevelMarkCount] = {"L", "AU", "AS", "CU", "CS"};
    std::string out;
    // Goes through all the marks instead of stopping at the first, so a tile that wrongly shows
    // two gives a string like "AU+AS" and fails the comparison.
    for (int i = 0; i < kLevelMarkCount; ++i)
      if (ButtonOf(level).MarkShown(static_cast<LevelMark>(i))) out += (out.empty() ? "" : "+") + std::string(kCodes[i]);
    return out;
  }
  Color NumberColor(int level) { return ButtonOf(level).NumberText()->color; }
  std::string Label() { return menu->levelNumber->GetText(); }
  // Build creates both the play and the replay button, so a check that one is not shown relies on
  // Find passing over hidden objects.
  bool Shown(const char* name) { return app.Find(std::string("//") + name) != nullptr; }
  std::string Pref(const std::string& key) { return app.Settings().GetString(key); }
  int CurrentLevel() { return app.Settings().GetInt("fkCurrentLevel"); }

  // Levels 1..done completed, done + 1 unlocked and current.
  static auto Progress(int done) {
    // Progress(3) writes levels 1 to 4 as unlocked, 1 to 3 as completed and 4 as current. `done`
    // is captured by value because the lambda runs in Build, after Progress has returned.
    return [done](ISettingsStore& s) {
      for (int n = 1; n <= done + 1; ++n) s.SetString("fkLevel_" + std::to_string(n), "Unlocked");
      for (int n = 1; n <= done; ++n) s.SetString("fkLevel_Completed" + std::to_string(n), "Yes");
      s.SetInt("fkCurrentLevel", done + 1);
    };
  }

  testing::AppTestScene app;
  // Points at a component owned by the scene: it is stale once Screen is destroyed, until the next
  // Build sets it again.
  PuzzleLevelMenu* menu = nullptr;
  std::vector<int> generated;
};

// The page index counts from 0 and the end index is exclusive. Page 1 of two by two starts at 1 ×
// 4 = 4 and would end at 8, but the maximum cuts that to 7.
TEST(GridInfoPages, RangesFollowThePageIndexAndTheMaximum) {
  struct Case { int id, rows, columns, maximum, start, end; };
  for (const Case& c : {Case{0, 2, 2, 7, 0, 4}, Case{1, 2, 2, 7, 4, 7}, Case{2, 4, 5, 100, 40, 60},
                        Case{4, 4, 5, 100, 80, 100}}) {
    GridInfo info;
    info.SetPage(c.id, c.rows, c.columns, c.maximum);
    EXPECT_EQ(info.startIndex, c.start) << "page " << c.id;
    EXPECT_EQ(info.endIndex, c.end) << "page " << c.id;
  }
  // The page count rounds up: 7 levels at 4 a page need 2 pages, while 100 at 20 fill exactly 5.
  EXPECT_EQ(PageCountFor(7, 2, 2), 2);
  EXPECT_EQ(PageCountFor(100, 4, 5), 5);
}

// With an empty store, set-up itself writes the first unlock and the current level. The single
// entry in `generated` shows that level 1 was handed to the game once, not once for the unlock and
// again for the selection.
TEST_F(FakeMenu, FirstRunUnlocksAndSelectsLevelOne) {
  Build();
  EXPECT_EQ(Pref("fkLevel_1"), "Unlocked");
  EXPECT_EQ(CurrentLevel(), 1);
  EXPECT_EQ(menu->currentUnlockedLevel, 1);
  EXPECT_EQ(menu->selectedLevel, 1);
  EXPECT_EQ(generated, std::vector<int>{1});
  EXPECT_EQ(Label(), "(1/7)");
  EXPECT_EQ(Marks(1), "AS");
  EXPECT_EQ(NumberColor(1), kSelected);
  for (int level = 2; level <= kLevels; ++level) EXPECT_EQ(Marks(level), "L") << level;
  EXPECT_TRUE(Shown("PlayButton"));
  EXPECT_FALSE(Shown("ReplayButton"));
  // Buttons are named and numbered after their level and sit on their pages in order.
  EXPECT_EQ(ButtonOf(5).Object().Name(), "5");
  EXPECT_EQ(ButtonOf(5).NumberText()->GetText(), "5");
  // Levels 1 to 4 fill the first page, so level 5 opens the second, at index 1, which holds 5, 6
  // and 7.
  EXPECT_EQ(ButtonOf(5).Object().Parent(), menu->gridPanel[1]->container.Get());
  EXPECT_EQ(menu->gridPanel[1]->levelObjects.size(), 3u);
}

TEST_F(FakeMenu, MarksAndColoursFollowProgressAndSelection) {
  Build(Progress(3));
  EXPECT_EQ(generated, std::vector<int>{4});
  struct Row { int level; const char* marks; Color color; };
  for (const Row& r : {Row{1, "CU", kCompleted}, Row{3, "CU", kCompleted}, Row{4, "AS", kSelected}, Row{5, "L", kLocked}}) {
    EXPECT_EQ(Marks(r.level), r.marks) << r.level;
    EXPECT_EQ(NumberColor(r.level), r.color) << r.level;
  }
  menu->btnSelectLevel(ButtonOf(2));
  // Selection wins over completion for the colour, so level 2 turns kSelected while its mark still
  // says completed. Level 4 loses the selection and falls back to kLocked, the same colour as
  // level 5; the mark alone tells those two apart.
  for (const Row& r : {Row{2, "CS", kSelected}, Row{3, "CU", kCompleted}, Row{4, "AU", kLocked}, Row{5, "L", kLocked}}) {
    EXPECT_EQ(Marks(r.level), r.marks) << r.level;
    EXPECT_EQ(NumberColor(r.level), r.color) << r.level;
  }
  EXPECT_EQ(menu->selectedLevel, 2);
  EXPECT_EQ(generated.back(), 2);
  EXPECT_FALSE(Shown("PlayButton"));
  EXPECT_TRUE(Shown("ReplayButton"));
  EXPECT_EQ(Label(), "(2/7)");
}

TEST_F(FakeMenu, TappingALockedLevelChangesOnlyTheCounter) {
  Build(Progress(1));
  // Taken before the tap so that the check below measures the difference, whatever was played
  // during set-up.
  const int clicks = app.Plays(kSoundClick);
  ASSERT_TRUE(app.Tap("//3"));
  EXPECT_EQ(Label(), "(3/7)");
  EXPECT_EQ(app.Plays(kSoundClick), clicks + 1);
  // The label has moved to 3, but the selection and the generated level stay at 2, so the label
  // cannot be used to tell which level will be played.
  EXPECT_EQ(menu->selectedLevel, 2);
  EXPECT_EQ(generated, std::vector<int>{2});
  EXPECT_EQ(Marks(2), "AS");
  EXPECT_EQ(Marks(3), "L");
  EXPECT_TRUE(Shown("PlayButton"));
  EXPECT_FALSE(app.Settings().HasKey("fkLevel_3"));
}

TEST_F(FakeMenu, FirstCompletionUnlocksTheNextLevelAndAReplayOnlyAdvances) {
  Build();
  menu->CompleteSelectedLevel();
  EXPECT_EQ(Pref("fkLevel_2"), "Unlocked");
  EXPECT_EQ(Pref("fkLevel_Completed1"), "Yes");
  EXPECT_EQ(CurrentLevel(), 2);
  EXPECT_EQ(menu->selectedLevel, 2);
  EXPECT_EQ(Marks(1), "CU");
  EXPECT_EQ(Marks(2), "AS");
  EXPECT_TRUE(Shown("PlayButton"));

  menu->btnSelectLevel(ButtonOf(1));
  // The selection moves from 1 to 2, but the newest level is 2 already, so nothing further is
  // unlocked. Level 2 must not be stored as completed just because the selection reached it.
  menu->CompleteSelectedLevel();  // a replay of level 1
  EXPECT_EQ(menu->selectedLevel, 2);
  EXPECT_EQ(menu->currentUnlockedLevel, 2);
  EXPECT_EQ(CurrentLevel(), 2);
  EXPECT_FALSE(app.Settings().HasKey("fkLevel_3"));
  EXPECT_FALSE(app.Settings().HasKey("fkLevel_Completed2"));
}

TEST_F(FakeMenu, ReplayBehindTheNewestLevelMarksTheNewestWithoutSelectingIt) {
  Build(Progress(4));  // level 5 is the newest
  menu->btnSelectLevel(ButtonOf(2));
  generated.clear();
  menu->CompleteSelectedLevel();
  // Here selectedLevel and the highlighted tile part ways: the number goes from 2 to 3, while the
  // selected mark is on level 5. No level is generated and both buttons are hidden, so the player
  // has to pick a tile to go on.
  EXPECT_EQ(menu->selectedLevel, 3);
  EXPECT_EQ(Marks(5), "AS");
  EXPECT_EQ(Marks(3), "CU");
  EXPECT_TRUE(generated.empty());
  EXPECT_FALSE(Shown("PlayButton"));
  EXPECT_FALSE(Shown("ReplayButton"));
}

TEST_F(FakeMenu, CompletingTheLastLevelLeavesEveryLevelCompletedAndSetUpSelectsTheLast) {
  Build(Progress(6));
  menu->CompleteSelectedLevel();
  // The stored level runs one past the end, to 8. No tile has that number, so none carries the
  // selected mark.
  EXPECT_EQ(CurrentLevel(), 8);
  EXPECT_EQ(menu->selectedLevel, 8);
  EXPECT_EQ(Pref("fkLevel_Completed7"), "Yes");
  for (int level = 1; level <= kLevels; ++level) EXPECT_EQ(Marks(level), "CU") << level;

  // The next start clamps the selection to the last level and offers its replay.
  app.scene.Destroy(app.Find("Screen"));
  app.Frames(1);
  generated.clear();
  // Called without a progress function, so it starts from the 8 that the completion left in the
  // store, not from a fresh state.
  Build();
  EXPECT_EQ(menu->selectedLevel, kLevels);
  EXPECT_EQ(generated, std::vector<int>{kLevels});
  EXPECT_EQ(Marks(kLevels), "CS");
  EXPECT_TRUE(Shown("ReplayButton"));
  EXPECT_EQ(Label(), "(7/7)");  // the counter stops at the count
}

TEST_F(FakeMenu, ThePagerOpensOnTheSelectedLevelsPageAndSideDragsOnAPageTurnIt) {
  Build(Progress(5));  // level 6, on the second page
  PagedSnapScroller& pager = *menu->levelPager;
  // Pages count from 0 but the dots are named from 1, so page 1 lights Dot2.
  EXPECT_EQ(pager.CurrentPage(), 1);
  EXPECT_EQ(app.Find("//PageDots/Dot2")->GetComponent<Image>()->color, LevelPagesLayout{}.dotOn);

  // A drag from a tile of the page: sideways turns the pager, up and down stays on the page.
  Viewport& vp = app.scene.GetViewport();
  ScrollRect& page = *menu->gridPanel[1]->GetComponent<ScrollRect>();
  bool pageScrolledDuringDrag = true;
  // Moves the finger in six steps with a frame after each, so the views see a growing drag and not
  // one jump. Points are in canvas units and are converted because Input takes screen positions.
  auto drag = [&](Vec2 from, Vec2 by) {
    Input& input = Input::Of(app.scene);
    input.PointerDown(0, vp.CanvasToScreen(from));
    app.Frames(1);
    for (int step = 1; step <= 6; ++step) {
      input.PointerMove(0, vp.CanvasToScreen(from + by * (step / 6.0f)));
      app.Frames(1);
    }
    // Read before the finger is lifted, because the page's view is enabled again once the gesture
    // is over.
    pageScrolledDuringDrag = page.Enabled();
    input.PointerUp(0, vp.CanvasToScreen(from + by));
    // Gives the pager time to settle on a page before CurrentPage is checked.
    app.Seconds(0.6f);
  };
  Vec2 tile = ButtonOf(6).Object().Rect()->WorldBounds().Center();
  drag(tile, {0, -150});
  EXPECT_EQ(pager.CurrentPage(), 1);
  EXPECT_TRUE(pageScrolledDuringDrag);
  // The slight vertical part makes the drag mostly, not purely, sideways. Dragging to the right
  // brings back the previous page, from 1 to 0.
  drag(tile, {500, 20});
  EXPECT_EQ(pager.CurrentPage(), 0);
  EXPECT_FALSE(pageScrolledDuringDrag);  // the page's own view sat the sideways gesture out
  EXPECT_TRUE(page.Enabled());
  // The drag began with a press on this tile, so the page turn has to release it as well.
  EXPECT_FALSE(ButtonOf(6).Object().GetComponent<Button>()->IsPressed());
  EXPECT_EQ(app.Find("//PageDots/Dot1")->GetComponent<Image>()->color, LevelPagesLayout{}.dotOn);
  EXPECT_EQ(menu->selectedLevel, 6);  // a drag is no tap
}

}  // namespace
}  // namespace zv
