// The word search menu: the level list from the completed mark (five icons, one shown per
// button), selecting a completed, open or locked level, and its pages.
#include "word_search_fixture.h"

#include "games/wordsearch/word_search_level_file.h"

namespace zv::testing {
namespace {

// Returns the lowest mark shown, so a second one would go unnoticed here; ShownCount covers that.
// With none shown the result is -1, which equals no real mark and fails the comparison.
LevelMark MarkOf(const WordSearchLevelButton& b) {
  for (int m = 0; m < kLevelMarkCount; ++m)
    if (b.MarkShown(static_cast<LevelMark>(m))) return static_cast<LevelMark>(m);
  return static_cast<LevelMark>(-1);
}

int ShownCount(const WordSearchLevelButton& b) {
  int n = 0;
  for (int m = 0; m < kLevelMarkCount; ++m) n += b.MarkShown(static_cast<LevelMark>(m));
  return n;
}

// With no stored progress the level at index 0 is open and selected; labels add one to the index,
// hence "(1/6)".
TEST_F(WordSearchFlow, AFirstStartOpensLevelOneAndLocksTheRest) {
  Open();
  EXPECT_TRUE(WordSearchFlow::Shown("//MainMenuScreen"));
  EXPECT_EQ(Settings().GetString("GameLastState"), "MainMenu");
  ASSERT_EQ(Menu().levels.size(), static_cast<size_t>(kLevels));
  EXPECT_EQ(MarkOf(*Menu().Button(0)), LevelMark::AvailableSelected);
  for (int i = 1; i < kLevels; ++i) EXPECT_EQ(MarkOf(*Menu().Button(i)), LevelMark::Locked);
  for (int i = 0; i < kLevels; ++i) EXPECT_EQ(ShownCount(*Menu().Button(i)), 1);
  EXPECT_EQ(LabelText("//levelNumberTextForMainScreen"), "(1/6)");
  EXPECT_EQ(LabelText("//btnStartGame/Text"), "Start Game");
}

TEST_F(WordSearchFlow, TheCompletedMarkShowsSolvedOpenAndLockedLevels) {
  // The stored value is a count of solved levels: 3 means indices 0 to 2 are solved, index 3 is
  // open and index 4 onwards is locked.
  Open([](ISettingsStore& s) { s.SetInt("LevelCompleted", 3); });
  for (int i = 0; i < 3; ++i) EXPECT_EQ(MarkOf(*Menu().Button(i)), LevelMark::CompletedUnselected);
  EXPECT_EQ(MarkOf(*Menu().Button(3)), LevelMark::AvailableSelected);
  EXPECT_EQ(MarkOf(*Menu().Button(4)), LevelMark::Locked);
  EXPECT_EQ(LabelText("//levelNumberTextForMainScreen"), "(4/6)");

  // A solved level: replay, stored as the current level.
  Menu().SelectLevel(*Menu().Button(1));
  EXPECT_EQ(MarkOf(*Menu().Button(1)), LevelMark::CompletedSelected);
  // Losing the selection does not lock the open level; it only changes to its unselected look.
  EXPECT_EQ(MarkOf(*Menu().Button(3)), LevelMark::AvailableUnselected);
  EXPECT_EQ(LabelText("//btnStartGame/Text"), "Replay Game");
  // The setting holds the index, the label the number: button 1 stores 1 and shows "(2/6)".
  EXPECT_EQ(Settings().GetInt("WordhuntingLevel"), 1);
  EXPECT_EQ(LabelText("//levelNumberTextForMainScreen"), "(2/6)");
  // A locked level changes nothing but the locked and completed looks.
  Menu().SelectLevel(*Menu().Button(5));
  // Index 5 is locked, so the selection made before it must survive both in the settings and on
  // the label.
  EXPECT_EQ(Settings().GetInt("WordhuntingLevel"), 1);
  EXPECT_EQ(LabelText("//levelNumberTextForMainScreen"), "(2/6)");
  EXPECT_EQ(MarkOf(*Menu().Button(5)), LevelMark::Locked);
  // The open level again.
  Menu().SelectLevel(*Menu().Button(3));
  EXPECT_EQ(MarkOf(*Menu().Button(3)), LevelMark::AvailableSelected);
  EXPECT_EQ(LabelText("//btnStartGame/Text"), "Start Game");
  EXPECT_EQ(Settings().GetInt("WordhuntingLevel"), 3);
  // Play starts from the level just selected, so index 3 appears as "Level 4".
  StartGame();
  EXPECT_EQ(LabelText("//textLevelNumber"), "Level 4");
  EXPECT_FALSE(WordSearchFlow::Shown("//MainMenuScreen"));
}

TEST_F(WordSearchFlow, TheShippedListPagesSixteenLevelsAPage) {
  // Drops the path set by SetUp, so the app reads the shipped list. This has to come before Open,
  // which builds the menu from the level file.
  wordsearch::LevelFile::SetPath({});
  Open();
  const int count = wordsearch::LevelFile::Count();
  // Also guards the gridPanel[1] lookups below, which need more than one page.
  ASSERT_GE(count, 200);
  EXPECT_EQ(Menu().levels.size(), static_cast<size_t>(count));
  // Rounds up, so a partly filled last page counts: 200 levels give 215 / 16 = 13 pages, as twelve
  // hold only 192.
  EXPECT_EQ(Menu().gridPanel.size(), static_cast<size_t>((count + 15) / 16));
  EXPECT_EQ(Menu().gridPanel[1]->startIndex, 16);
  // The second page is full, since at least 200 levels reach well past index 31.
  EXPECT_EQ(Menu().gridPanel[1]->levelObjects.size(), 16u);
}

}  // namespace
}  // namespace zv::testing
