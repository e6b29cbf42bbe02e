// Word search play through the real pointer routing: drags find bank words (reversed, bent and
// off-grid drags find nothing), the bank ticks words off in their colour, bonus words earn hints
// and hints mark unfound words, completion stops input, and the mended faults: no press after
// completion, a hint with nothing left, the next level through the rebuild, the completed mark
// that never goes down; a malformed level file is refused with a log line and a message.
#include "word_search_fixture.h"

#include "games/wordsearch/word_search_level_file.h"
#include "platform/input/input.h"

namespace zv::testing {
namespace {

using wordsearch::Rgba;

Color FaceOf(GameObject* label) { return label->GetComponent<Image>()->color; }

TEST_F(WordSearchFlow, DragsFindBankWordsAndTheBankTicksThemOff) {
  Open();
  StartGame();
  ASSERT_TRUE(Board().HasLevel());
  EXPECT_EQ(LabelText("//textLevelNumber"), "Level 1");
  GameObject* cat = app->Find("//WordBank/CAT");
  ASSERT_NE(cat, nullptr);
  const Color unfound = FaceOf(cat);

  // A press shows the letter in the bubble and a dot; the drag grows it; the word is found at once.
  Drag({0, 1}, /*release=*/false);
  EXPECT_TRUE(Shown("//SelectedLetters"));
  EXPECT_EQ(LabelText("//SelectedLetters/Text"), "CA");
  EXPECT_TRUE(Shown("//SelectionBand"));
  MoveTo(Screen(2));
  EXPECT_EQ(FoundMarks(), 1);
  EXPECT_FALSE(Board().CurrentSelection().Active());  // found before the release
  EXPECT_FALSE(Shown("//SelectedLetters"));
  Release();
  EXPECT_EQ(LabelText("//score"), "10");
  EXPECT_NE(FaceOf(cat), unfound);
  EXPECT_TRUE(Shown("//WordBank/CAT/Tick"));
  EXPECT_EQ(Board().Play().Palette().size(), 3u);  // its colour is used up

  // COW reads downwards; dragged upwards it spells WOC and matches nothing.
  Drag({10, 5, 0});
  EXPECT_EQ(FoundMarks(), 1);
  EXPECT_FALSE(Shown("//SelectionBand"));
  // A bend: C then R (diagonal) then W is off the line, so the selection stays "CR".
  Drag({0, 6, 11}, /*release=*/false);
  EXPECT_EQ(LabelText("//SelectedLetters/Text"), "CR");
  Release();
  // Off the grid: the drag leaves the board and the selection ends unmatched on release.
  Press(15);
  MoveTo(Screen(15) + Vec2{-400, 0});
  EXPECT_EQ(Board().CurrentSelection().Cells().size(), 1u);
  Release();
  EXPECT_FALSE(Board().CurrentSelection().Active());
  Drag({0, 5, 10});
  EXPECT_EQ(FoundMarks(), 2);
  EXPECT_EQ(LabelText("//score"), "20");
}

TEST_F(WordSearchFlow, OneFingerDrawsAndASecondPressDoesNothing) {
  Open();
  StartGame();
  Press(0);
  Press(20, /*pointer=*/1);  // a second finger
  EXPECT_EQ(Board().CurrentSelection().Cells(), (std::vector<int>{0}));
  Release(1);
  EXPECT_TRUE(Board().CurrentSelection().Active());
  Release(0);
  EXPECT_FALSE(Board().CurrentSelection().Active());
}

TEST_F(WordSearchFlow, BonusWordsEarnHintsAndAHintMarksAnUnfoundWord) {
  Open();
  StartGame();
  EXPECT_FALSE(Shown("//btnHint"));
  Play().Hint();  // no hints: nothing
  EXPECT_EQ(Board().HintBoxCount(), 0);

  Drag({1, 2, 3});  // ATE
  EXPECT_EQ(Settings().GetInt("Hint"), 1);
  EXPECT_EQ(Settings().GetString("FoundATE0"), "ATE");
  EXPECT_TRUE(Shown("//btnHint"));
  EXPECT_EQ(LabelText("//textHint"), "1");
  EXPECT_TRUE(Shown("//BonusToast"));
  Drag({1, 2, 3});  // once only
  EXPECT_EQ(Settings().GetInt("Hint"), 1);
  Drag({14, 13, 12});  // GOD, read right to left
  EXPECT_EQ(Settings().GetInt("Hint"), 2);

  // With SUN the only word left, a hint marks it; a second finds its record used: nothing spent.
  for (auto word : {std::initializer_list<int>{0, 1, 2}, {0, 5, 10}, {12, 13, 14}}) Drag(word);
  ASSERT_TRUE(app->Tap("//btnHint"));
  EXPECT_EQ(Board().HintBoxCount(), 1);
  EXPECT_TRUE(app->Find("//Hints/HintSUN"));
  EXPECT_EQ(Settings().GetInt("Hint"), 1);
  EXPECT_EQ(LabelText("//textHint"), "1");
  ASSERT_TRUE(app->Tap("//btnHint"));
  EXPECT_EQ(Board().HintBoxCount(), 1);
  EXPECT_EQ(Settings().GetInt("Hint"), 1);
  Drag({20, 21, 22});
  Settings().SetInt("Hint", 1);
  Play().Hint();  // nothing left to mark: the hint is kept
  EXPECT_EQ(Settings().GetInt("Hint"), 1);
}

TEST_F(WordSearchFlow, ABonusWordFoundBeforeIsNotOfferedUntilARestart) {
  Open([](ISettingsStore& s) {
    s.SetString("FoundATE0", "ATE");
    s.SetString("FoundGOD1", "GOD");  // another level's find does not count here
  });
  StartGame();
  EXPECT_EQ(Board().Play().BonusWords(), (std::vector<std::string>{"GOD"}));
  Drag({0, 1, 2});
  Settings().SetInt("Score", 5);
  ASSERT_TRUE(app->Tap("//btnRestart"));
  EXPECT_EQ(FoundMarks(), 0);
  EXPECT_EQ(Board().Play().UnfoundWords().size(), 4u);
  EXPECT_EQ(Board().Play().BonusWords(), (std::vector<std::string>{"ATE", "GOD"}));
  EXPECT_FALSE(Shown("//WordBank/CAT/Tick"));
  EXPECT_EQ(LabelText("//score"), "5");  // the unfinished attempt's points are dropped
  Drag({0, 1, 2});
  EXPECT_EQ(LabelText("//score"), "15");
}

TEST_F(WordSearchFlow, CompletionStopsInputAndKeepsHints) {
  Open([](ISettingsStore& s) { s.SetInt("Hint", 2); });
  StartGame();
  for (auto word : {std::initializer_list<int>{0, 1, 2}, {0, 5, 10}, {12, 13, 14}})
    Drag(word);
  EXPECT_FALSE(Shown("//levelCompleteScreen"));
  Drag({20, 21, 22}, /*release=*/false);  // complete at once, before the release
  EXPECT_TRUE(Shown("//levelCompleteScreen"));
  EXPECT_EQ(Settings().GetInt("Score"), 40);
  EXPECT_EQ(Settings().GetString("gameStart"), "false");
  Release();
  ASSERT_TRUE(Board().Play().Palette().empty());
  // A press with the palette used up starts nothing.
  Board().inputEnabled = true;  // even if something switched input back on
  Board().PressAt(Board().CellCanvasPosition(3));
  EXPECT_FALSE(Board().CurrentSelection().Active());
  // A hint with no word left does nothing and keeps the count.
  Play().Hint();
  EXPECT_EQ(Settings().GetInt("Hint"), 2);
  EXPECT_EQ(Board().HintBoxCount(), 0);
}

void Complete(const std::function<void(std::initializer_list<int>)>& drag) {
  for (auto word : {std::initializer_list<int>{0, 1, 2}, {0, 5, 10}, {12, 13, 14}, {20, 21, 22}}) drag(word);
}

TEST_F(WordSearchFlow, NextLevelRebuildsTheSubAppOnTheNextLevel) {
  Open();
  StartGame();
  WordSearchGameplay* first = &Play();
  Complete([&](std::initializer_list<int> w) { Drag(w); });
  ASSERT_TRUE(app->Tap("//btnNextLevel"));
  app->Tap("//btnNextLevel");  // a second tap on the same showing does nothing
  app->Seconds(1);
  ASSERT_TRUE(WordSearchGameplay::Instance);
  EXPECT_NE(&Play(), first);
  EXPECT_EQ(app->Hub().currentGame.Get(), Play().ObjectPtr());
  EXPECT_EQ(Settings().GetInt("WordhuntingLevel"), 1);
  EXPECT_EQ(Settings().GetInt("LevelCompleted"), 1);
  EXPECT_EQ(Settings().GetString("GameLastState"), "MainMenu");
  EXPECT_FALSE(Shown("//MainMenuScreen"));
  EXPECT_TRUE(Shown("//PlayScreen"));
  EXPECT_EQ(LabelText("//textLevelNumber"), "Level 2");
  EXPECT_EQ(LabelText("//score"), "40");
  Drag({0, 1, 2});  // input goes on in the new sub-app
  EXPECT_EQ(LabelText("//score"), "50");
}

TEST_F(WordSearchFlow, ReplayingAnEarlierLevelKeepsTheCompletedMark) {
  Open([](ISettingsStore& s) { s.SetInt("LevelCompleted", 4); });
  ASSERT_TRUE(app->Tap("//LevelPager/Pages/Page1/Content/2"));
  EXPECT_EQ(LabelText("//btnStartGame/Text"), "Replay Game");
  EXPECT_EQ(Settings().GetInt("WordhuntingLevel"), 1);
  StartGame();
  EXPECT_EQ(LabelText("//textLevelNumber"), "Level 2");
  Complete([&](std::initializer_list<int> w) { Drag(w); });
  ASSERT_TRUE(app->Tap("//btnNextLevel"));
  app->Seconds(1);
  EXPECT_EQ(Settings().GetInt("WordhuntingLevel"), 2);
  EXPECT_EQ(Settings().GetInt("LevelCompleted"), 4);
}

TEST_F(WordSearchFlow, TheLastLevelReturnsToTheMenu) {
  Open([](ISettingsStore& s) {
    s.SetInt("LevelCompleted", kLevels - 1);
    s.SetInt("WordhuntingLevel", kLevels - 1);
  });
  StartGame();
  WordSearchGameplay* play = &Play();
  Complete([&](std::initializer_list<int> w) { Drag(w); });
  ASSERT_TRUE(app->Tap("//btnNextLevel"));
  app->Seconds(1);
  EXPECT_EQ(&Play(), play);  // no rebuild
  EXPECT_TRUE(Shown("//MainMenuScreen"));
  EXPECT_FALSE(Shown("//levelCompleteScreen"));
  EXPECT_FALSE(Board().HasLevel());
  EXPECT_EQ(Settings().GetInt("LevelCompleted"), kLevels - 1);
  EXPECT_EQ(Settings().GetString("GameLastState"), "MainMenu");
}

TEST_F(WordSearchFlow, HomeAndTheBackKeyLeaveForTheHub) {
  Open();
  StartGame();
  Drag({0, 1}, /*release=*/false);
  Input::Of(app->scene).KeyBack();
  app->Frames(2);
  EXPECT_FALSE(app->Find("//WordSearch/PlayScreen"));
  EXPECT_EQ(Settings().GetString("GameLastState"), "MainMenu");
  EXPECT_TRUE(Shown("//MainMenu"));
}

TEST_F(WordSearchFlow, AMalformedLevelFileIsRefusedWithALogLineAndAMessage) {
  WriteLevelFile(R"({"levelData": [{"column": 5, "rows": 5, "words": ["CAT"], "charText": ["C"]}]})");
  ::testing::internal::CaptureStderr();
  Open();
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("word search levels refused: level 1: 1 letters for 25 cells"), std::string::npos) << log;
  EXPECT_TRUE(app->Hub().MessagePanel->ActiveSelf());
  EXPECT_EQ(app->Hub().MessageText->GetText(), "Some levels could not be loaded.");
  app->Hub().HideMessage();
  app->Frames(1);
  ASSERT_TRUE(app->Tap("//btnStartGame"));
  EXPECT_TRUE(Shown("//MainMenuScreen"));
  EXPECT_FALSE(Board().HasLevel());
  EXPECT_EQ(app->Hub().MessageText->GetText(), "This level could not be loaded.");
}

}  // namespace
}  // namespace zv::testing
