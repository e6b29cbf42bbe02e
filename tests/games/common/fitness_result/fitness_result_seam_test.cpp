// The fitness-test end of Rediduva Zeri's and Reduve Vivuzo's rounds: the result is stored
// whenever "FitnessTest" is 0, whatever "ShowFitTest" holds (a remote file without the key writes
// ""); "ShowFitTest" only decides whether the next test opens at once; with the test finished or
// skipped nothing is written and the round stays on its results.
#include <gtest/gtest.h>

#include <optional>

#include "games/common/fitness_result_seam.h"
#include "platform/services/memory_settings_store.h"

namespace zv {
namespace {

TEST(FitnessResultSeam, TheResultIsStoredWheneverTheTestIsOpen) {
  struct Case {
    int fitnessTest;
    const char* showFitTest;
    FitnessStep step;
  };
  const Case cases[] = {
      {0, "true", FitnessStep::StoredOpenNext},
      {0, "", FitnessStep::Stored},
      {0, "false", FitnessStep::Stored},
      {5, "true", FitnessStep::NotInTest},
      {5, "", FitnessStep::NotInTest},
  };
  for (const FitnessTestGame& game : {kRationalCarsFitnessTest, kRemindMatrixFitnessTest})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(game.doneKey) + " FitnessTest=" + std::to_string(c.fitnessTest) + " ShowFitTest='" +
                   c.showFitTest + "'");
      MemorySettingsStore store;
      store.SetInt("FitnessTest", c.fitnessTest);
      store.SetString("ShowFitTest", c.showFitTest);
      std::optional<bool> openedNext;
      SetFitnessContinuation([&](bool openNext) { openedNext = openNext; });
      EXPECT_EQ(FinishFitnessRound(store, nullptr, game, 62.5f), c.step);
      const bool stored = c.step != FitnessStep::NotInTest;
      EXPECT_EQ(store.HasKey(game.resultKey), stored);
      EXPECT_EQ(store.GetInt(game.doneKey), stored ? 5 : 0);
      if (stored) {
        EXPECT_FLOAT_EQ(store.GetFloat(game.resultKey), 62.5f);
        ASSERT_TRUE(openedNext);
        EXPECT_EQ(*openedNext, c.step == FitnessStep::StoredOpenNext);
      } else {
        EXPECT_FALSE(openedNext);
      }
      SetFitnessContinuation({});
    }
}

TEST(FitnessResultSeam, WithoutAContinuationTheResultIsStillStored) {
  MemorySettingsStore store;
  EXPECT_EQ(FinishFitnessRound(store, nullptr, kRemindMatrixFitnessTest, 0), FitnessStep::Stored);
  EXPECT_EQ(store.GetInt("testRemindMatrix"), 5);
}

}  // namespace
}  // namespace zv
