// The round framework's results: best-score and best-stat updates with their key schemes, and the
// score-data refresh writing the start and results screens.
#include <gtest/gtest.h>

#include "app/current_game.h"
#include "hub/level_selection.h"
#include "hub/level_selection_screen.h"
#include "hub/round_records.h"
#include "hub/round_results.h"
#include "platform/services/memory_settings_store.h"
#include "support/app_test_scene.h"

namespace zv {
namespace {

// Counts writes, so "not rewritten" is observable.
class CountingStore final : public ISettingsStore {
 public:
  int GetInt(std::string_view key, int def) const override { return inner.GetInt(key, def); }
  void SetInt(std::string_view key, int value) override {
    // Only integer writes are counted, because the best scores and statistics checked here are
    // stored as integers.
    ++writes;
    inner.SetInt(key, value);
  }
  float GetFloat(std::string_view key, float def) const override { return inner.GetFloat(key, def); }
  void SetFloat(std::string_view key, float value) override { inner.SetFloat(key, value); }
  std::string GetString(std::string_view key, std::string_view def) const override { return inner.GetString(key, def); }
  void SetString(std::string_view key, std::string_view value) override { inner.SetString(key, value); }
  bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
  void DeleteKey(std::string_view key) override { inner.DeleteKey(key); }
  void DeleteAll() override { inner.DeleteAll(); }
  // Public so that a test can seed and read values directly, without the seeding being counted as
  // a write.
  MemorySettingsStore inner;
  int writes = 0;
};

// Two key schemes exist, with the game's name after or before the record's name. Stored bests are
// found again only if the same scheme is used for reading and writing.
TEST(RoundRecords, KeysFollowTheGameName) {
  const RoundKeys prefixed = RoundKeys::Prefixed(static_cast<int>(CurrentGame::MCQ));
  EXPECT_EQ(prefixed.bestScore, "BestScore_MCQ");
  EXPECT_EQ(prefixed.bestStat, "BestStat_MCQ");
  const RoundKeys suffixed = RoundKeys::Suffixed(static_cast<int>(CurrentGame::RationalCar));
  EXPECT_EQ(suffixed.bestScore, "RationalCar_BestScore");
  EXPECT_EQ(suffixed.bestStat, "RationalCar_BestStat");
}

// An equal value must cause no write at all, which the stored number alone could not show; hence
// the counting store.
TEST(RoundRecords, OnlyStrictlyBetterValuesAreWritten) {
  struct Case {
    const char* name;
    int stored;
    int value;
    StatOrder order;
    bool written;
  };
  const Case cases[] = {
      {"higher score", 100, 150, StatOrder::HigherIsBetter, true},
      {"equal score", 150, 150, StatOrder::HigherIsBetter, false},
      {"lower score", 200, 150, StatOrder::HigherIsBetter, false},
      {"fewer moves", 5000000, 40, StatOrder::LowerIsBetter, true},
      {"equal moves", 40, 40, StatOrder::LowerIsBetter, false},
      {"more moves", 40, 41, StatOrder::LowerIsBetter, false},
  };
  const RoundKeys keys = RoundKeys::Prefixed(static_cast<int>(CurrentGame::MCQ));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountingStore store;
    store.inner.SetInt(keys.bestScore, c.stored);
    store.inner.SetInt(keys.bestStat, c.stored);
    // Scores have no order parameter because higher is better for them, so the lower-is-better
    // rows exercise the statistic only.
    if (c.order == StatOrder::HigherIsBetter) {
      EXPECT_EQ(UpdateBestScore(store, keys, c.value), c.written);
    }
    EXPECT_EQ(UpdateBestStat(store, keys, c.value, c.order), c.written);
    // Beating 100 with 150 writes the score and the statistic, 2 writes. Beating 5000000 with 40
    // moves writes the statistic alone, 1 write. Ties and worse values write nothing.
    EXPECT_EQ(store.writes, c.written ? (c.order == StatOrder::HigherIsBetter ? 2 : 1) : 0);
    EXPECT_EQ(store.inner.GetInt(keys.bestStat), c.written ? c.value : c.stored);
  }
}

// Builds just the two screens on a LevelSelection, without a GameManager or a running round. The
// builders fill in the selection's widget pointers, through which RefreshScoreData then writes.
struct ResultsScreen : testing::AppTestScene {
  ResultsScreen() {
    GameObject* root = scene.CreateObject("Game", canvas);
    root->AddComponent<RectTransform>()->Stretch();
    selection = root->AddComponent<LevelSelection>();
    selection->gameName = static_cast<int>(CurrentGame::MCQ);
    TrainingGameLook look{"MCQ", "📝", 5};
    BuildStartScreen(root, *selection, look);
    BuildResultsScreen(root, *selection, look);
  }
  LevelSelection* selection = nullptr;
};

// The bars never drop below 10, while the texts keep the true figure: 1 right of 20 reads "5%"
// with the bar at 10. Texts are rounded and bars are not: 2 of 3 reads "67%" with the bar at
// 66.6667. A total of 0 counts as 0 %, without a division by zero.
TEST(ScoreDataRefresh, BarsTextsAndPreFinishLayer) {
  struct Case {
    const char* name;
    int score, right, total;
    const char* accuracyText;
    float accuracyBar;
    const char* inaccuracyText;
    float inaccuracyBar;
    bool preFinishShown;
  };
  const Case cases[] = {
      {"no right answer", 0, 0, 3, "0%", 10, "100%", 100, false},
      {"nothing asked", 0, 0, 0, "0%", 10, "100%", 100, false},
      {"95 %", 950, 19, 20, "95%", 95, "5%", 10, true},
      {"two of three", 100, 2, 3, "67%", 66.6667f, "33%", 33.3333f, true},
      {"5 % floors the bar", 50, 1, 20, "5%", 10, "95%", 95, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh screen for each case, so the pre-finish layer's state cannot carry over from the row
    // before.
    ResultsScreen s;
    LevelSelection& sel = *s.selection;
    RefreshScoreData(sel, s.Settings(), RoundKeys::Prefixed(sel.gameName),
                     {c.score, AccuracyPercent(c.right, c.total)});
    EXPECT_EQ(sel.AccurateTextValue->GetText(), c.accuracyText);
    EXPECT_NEAR(sel.AccuracySlider->Value(), c.accuracyBar, 1e-3);
    EXPECT_EQ(sel.InaccurateTextValue->GetText(), c.inaccuracyText);
    EXPECT_NEAR(sel.InaccuracySlider->Value(), c.inaccuracyBar, 1e-3);
    EXPECT_EQ(sel.OverviewTextValue->GetText(), c.accuracyText);
    EXPECT_NEAR(sel.OverviewSlider->Value(), c.accuracyBar, 1e-3);
    // Stays hidden in the two rows that have neither points nor a right answer.
    EXPECT_EQ(sel.PrelevelFinishScreen->ActiveSelf(), c.preFinishShown);
    // The text is written even when its layer stays hidden, so this holds for every row.
    EXPECT_EQ(sel.PrelevelFinishScoreText->GetText(), "You obtained " + std::to_string(c.score) + " points!");
    EXPECT_EQ(sel.FinishScoreText->GetText(), "Score: " + std::to_string(c.score));
  }
}

TEST(ScoreDataRefresh, ShowsTheStoredBestsOnBothScreens) {
  ResultsScreen s;
  LevelSelection& sel = *s.selection;
  s.Settings().SetInt("BestScore_MCQ", 1250);
  s.Settings().SetInt("BestStat_MCQ", 25);
  // The round's own figures are zero, so the numbers shown can only come from the store. The
  // refresh displays the bests but does not update them.
  RefreshScoreData(sel, s.Settings(), RoundKeys::Prefixed(sel.gameName), {0, 0});
  EXPECT_EQ(sel.BestScoreStartScreenText->GetText(), "1250");
  EXPECT_EQ(sel.FinishBestScoreText->GetText(), "1250");
  EXPECT_EQ(sel.BestStatStartScreenText->GetText(), "25");
  EXPECT_EQ(sel.FinishBestStatText->GetText(), "25");

  // A lower-is-better statistic shows its "no result yet" value as 0.
  s.Settings().SetInt("BestStat_MCQ", 5000000);
  // The last argument names the stored value that means no result. It has to match the starting
  // value used for that statistic, or the raw 5000000 would appear on screen.
  RefreshScoreData(sel, s.Settings(), RoundKeys::Prefixed(sel.gameName), {0, 0}, {5000000});
  EXPECT_EQ(sel.BestStatStartScreenText->GetText(), "0");
  EXPECT_EQ(sel.FinishBestStatText->GetText(), "0");
}

}  // namespace
}  // namespace zv
