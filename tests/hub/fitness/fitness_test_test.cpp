// The fitness test: the next test and its icons for every order of stored keys, the results and
// their floor, skipping and finishing, and the branch at the end of a test round, which stores a
// result whenever "FitnessTest" is 0 (a stand-in plays the tests whose games are not built here).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "hub/fitness/fitness_hub.h"
#include "hub/fitness/fitness_keys.h"
#include "hub/fitness/fitness_round_end.h"
#include "hub/level_selection.h"
#include "platform/core/resources.h"
#include "platform/ui/ui_factory.h"

namespace zv {
namespace {

struct FitnessHub : testing::RoundHub {
  FitnessHub() { fitness = testing::AddFitnessTest(*this); }

  bool White(const Ref<Image>& icon) const { return icon->color == Color::White(); }
  FitnessManager* fitness = nullptr;
};

// A test game stand-in: a level selection with its accuracy bar, and a component whose round end
// takes the fitness branch of `step`.
struct StandInGame {
  StandInGame(FitnessHub& hub, FitnessStep step, float accuracyBar) : step(step) {
    GameObject* root = hub.scene.CreateObject("StandIn", hub.hub->gameHolder.Get());
    root->AddComponent<RectTransform>()->Stretch();
    selection = root->AddComponent<LevelSelection>();
    selection->gameName = 12;
    Slider* bar = CreateSlider(root, "AccuracySlider");
    bar->SetValueWithoutNotify(accuracyBar);
    selection->AccuracySlider = bar;
    GameObject* finish = hub.scene.CreateObject("LevelFinishPanel", root);
    finish->SetActive(false);
    selection->LevelFinishPanel = finish;
    hub.hub->currentGame = root;
    hub.hub->MainMenu->SetActive(false);
    controller = selection;
  }
  bool EndRound() { return EndFitnessRound(*controller, step); }

  FitnessStep step;
  LevelSelection* selection = nullptr;
  Component* controller = nullptr;
};

TEST(FitnessTest, WithNothingPlayedItOffersMatchUpWithOnlyItsIconWhite) {
  FitnessHub hub;
  ASSERT_NE(hub.fitness, nullptr);
  EXPECT_TRUE(hub.fitness->test1);
  EXPECT_FALSE(hub.fitness->test2 || hub.fitness->test3);
  EXPECT_TRUE(hub.White(hub.fitness->IconMatchUp));
  EXPECT_FALSE(hub.White(hub.fitness->IconRationalCars));
  EXPECT_FALSE(hub.White(hub.fitness->IconRemindMatrix));
  EXPECT_TRUE(hub.Shown("//btnFitnessTest") || !hub.hub->GamesScroller);

  ASSERT_TRUE(hub.fitness->HubEntry || !hub.hub->GamesScroller);
  hub.fitness->btnOpenFitnessTest();
  hub.Frames(1);
  EXPECT_TRUE(hub.Shown("//FitnessTestPanel"));
  ASSERT_TRUE(hub.Tap("//btnStartTest"));
  EXPECT_TRUE(hub.Shown("//MatchUpTestStartPanel"));
  EXPECT_FALSE(hub.Shown("//RationalCarsTestStartPanel"));
}

// Every subset of played tests, in any order of playing: the first unplayed test is next, the
// icons up to it are white, and only when all three are played do the results show.
TEST(FitnessTest, TheNextTestFollowsThePlayedKeysInEveryOrder) {
  const std::array<const char*, 3> played = {"testMatchUp", "testRationalCars", "testRemindMatrix"};
  std::array<int, 3> order = {0, 1, 2};
  do {
    for (int count = 0; count <= 3; ++count) {
      FitnessHub hub;
      bool done[3] = {false, false, false};
      for (int i = 0; i < count; ++i) {
        hub.Settings().SetInt(played[static_cast<size_t>(order[static_cast<size_t>(i)])], 5);
        done[order[static_cast<size_t>(i)]] = true;
      }
      SCOPED_TRACE(std::to_string(done[0]) + std::to_string(done[1]) + std::to_string(done[2]));
      hub.fitness->UpdateUI();
      const int next = !done[0] ? 0 : !done[1] ? 1 : !done[2] ? 2 : 3;
      EXPECT_EQ(hub.fitness->test1, next == 0);
      EXPECT_EQ(hub.fitness->test2, next == 1);
      EXPECT_EQ(hub.fitness->test3, next == 2);
      EXPECT_TRUE(hub.White(hub.fitness->IconMatchUp));
      EXPECT_EQ(hub.White(hub.fitness->IconRationalCars), next >= 1);
      EXPECT_EQ(hub.White(hub.fitness->IconRemindMatrix), next >= 2);
      EXPECT_EQ(hub.fitness->TestCompletePanel->ActiveSelf(), next == 3);
    }
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(FitnessTest, AllThreePlayedShowTheResultsAndTheRatingPanelWithTheirFloor) {
  for (int ratePopClicked : {0, 1}) {
    FitnessHub hub;
    hub.Settings().SetInt("RatePopClicked", ratePopClicked);
    for (const char* key : {"testMatchUp", "testRationalCars", "testRemindMatrix"}) hub.Settings().SetInt(key, 5);
    hub.Settings().SetFloat("testMatchUpResult", 30);
    hub.Settings().SetFloat("testRationalCarsResult", 72.4f);
    // testRemindMatrixResult missing: reads 0
    hub.fitness->btnOpenFitnessTest();
    EXPECT_TRUE(hub.Shown("//TestCompletePanel"));
    EXPECT_TRUE(hub.Shown("//RatePanel"));
    hub.hub->RatePanel->SetActive(false);
    ASSERT_TRUE(hub.Tap("//btnShowResults"));
    EXPECT_TRUE(hub.Shown("//ResultPanel"));
    EXPECT_EQ(hub.TextOf("//txtResultMatchUp"), "30%");
    EXPECT_EQ(hub.TextOf("//txtResultRationalCar"), "72%");
    EXPECT_EQ(hub.TextOf("//txtResultRemindMatrix"), "0%");
    EXPECT_FLOAT_EQ(hub.fitness->ResultMatchUpBar->value, 30);
    EXPECT_FLOAT_EQ(hub.fitness->ResultRemindMatrixBar->value, 10);

    ASSERT_TRUE(hub.Tap("//btnFinishFitness"));
    hub.Frames(1);
    EXPECT_EQ(hub.Settings().GetInt("FitnessTest"), 5);
    EXPECT_FALSE(hub.Shown("//FitnessTestPanel"));
    EXPECT_TRUE(hub.hub->MainMenu->ActiveSelf());
  }
}

TEST(FitnessTest, SkippingEndsTheTestWithoutTouchingThePerTestKeys) {
  FitnessHub hub;
  hub.Settings().SetInt("testMatchUp", 5);
  hub.Settings().SetFloat("testMatchUpResult", 40);
  hub.fitness->btnOpenFitnessTest();
  ASSERT_TRUE(hub.Tap("//btnSkipFitnessTest"));
  EXPECT_TRUE(hub.Shown("//SkipFitnessPanel"));
  ASSERT_TRUE(hub.Tap("//btnHideSkipFitnessTest"));
  EXPECT_FALSE(hub.Shown("//SkipFitnessPanel"));
  EXPECT_EQ(hub.Settings().GetInt("FitnessTest"), 0);

  ASSERT_TRUE(hub.Tap("//btnSkipFitnessTest"));
  ASSERT_TRUE(hub.Tap("//btnSkipFitnessYes"));
  EXPECT_FALSE(hub.Tap("//btnSkipFitnessYes"));  // gone with its panel: acts once
  EXPECT_EQ(hub.Settings().GetInt("FitnessTest"), 5);
  EXPECT_FALSE(hub.Shown("//FitnessTestPanel"));
  EXPECT_EQ(hub.Settings().GetInt("testMatchUp"), 5);
  EXPECT_FLOAT_EQ(hub.Settings().GetFloat("testMatchUpResult"), 40);
  EXPECT_FALSE(hub.Settings().HasKey("testRationalCars"));
  if (hub.fitness->HubEntry) {
    EXPECT_FALSE(hub.fitness->HubEntry->ActiveSelf());
  }
}

TEST(FitnessTest, AResultIsTheAccuracyBarAndNeverBelowTen) {
  struct Case {
    float bar;
    float stored;
  };
  for (const Case c : {Case{30, 30}, Case{10, 10}, Case{5, 10}, Case{0, 10}, Case{100, 100}}) {
    FitnessHub hub;
    StandInGame game(hub, FitnessStep::MatchUp, c.bar);
    EXPECT_TRUE(game.EndRound());
    EXPECT_FLOAT_EQ(hub.Settings().GetFloat("testMatchUpResult"), c.stored) << c.bar;
    EXPECT_EQ(hub.Settings().GetInt("testMatchUp"), 5);
  }
}

// The second test is stored whatever "ShowFitTest" holds (a remote file without the key writes
// ""); "ShowFitTest" only decides whether the next test opens at once.
TEST(FitnessTest, ATestResultIsStoredWheneverTheTestIsPending) {
  for (const char* show : {"true", "", "false"}) {
    SCOPED_TRACE(show);
    FitnessHub hub;
    hub.Settings().SetString("ShowFitTest", show);
    hub.Settings().SetInt("testMatchUp", 5);
    hub.Settings().SetFloat("testMatchUpResult", 55);
    hub.fitness->UpdateUI();
    ASSERT_TRUE(hub.fitness->test2);

    StandInGame game(hub, FitnessStep::RationalCars, 64);
    EXPECT_TRUE(game.EndRound());
    EXPECT_FLOAT_EQ(hub.Settings().GetFloat("testRationalCarsResult"), 64);
    EXPECT_EQ(hub.Settings().GetInt("testRationalCars"), 5);
    EXPECT_TRUE(hub.Logged(ProgressionStatus::Fail, "RationalCar_Exited"));  // left through the exit
    EXPECT_TRUE(game.selection->LevelFinishPanel->ActiveSelf());

    const bool leadsOn = std::string(show) == "true";
    EXPECT_EQ(hub.Shown("//RemindMatrixTestStartPanel"), leadsOn);
    EXPECT_EQ(hub.fitness->test3, leadsOn);  // refreshed only when it leads on
    hub.fitness->btnOpenFitnessTest();       // opened later, the panel moves on
    EXPECT_TRUE(hub.fitness->test3);
    EXPECT_TRUE(hub.White(hub.fitness->IconRemindMatrix));

    // The last test completes the test in every case.
    StandInGame last(hub, FitnessStep::RemindMatrix, 3);
    EXPECT_TRUE(last.EndRound());
    hub.fitness->btnOpenFitnessTest();
    EXPECT_TRUE(hub.Shown("//TestCompletePanel"));
    EXPECT_EQ(hub.fitness->txtResultRemindMatrix->GetText(), "10%");
    EXPECT_FLOAT_EQ(hub.fitness->ResultRemindMatrixBar->value, 10);
  }
}

TEST(FitnessTest, NoResultIsStoredOnceTheTestWasFinishedOrSkipped) {
  FitnessHub hub;
  hub.Settings().SetInt("FitnessTest", 5);
  StandInGame game(hub, FitnessStep::MatchUp, 80);
  EXPECT_FALSE(game.EndRound());
  EXPECT_FALSE(hub.Settings().HasKey("testMatchUpResult"));
  EXPECT_FALSE(hub.Settings().HasKey("testMatchUp"));
  EXPECT_FALSE(game.selection->LevelFinishPanel->ActiveSelf());
}

TEST(FitnessTest, AGameNotBuiltYetSaysSoAndKeepsThePanel) {
  if (Resources::Has("RationalCar")) GTEST_SKIP() << "Rediduva Zeri is built";
  FitnessHub hub;
  hub.Settings().SetInt("testMatchUp", 5);
  hub.fitness->btnOpenFitnessTest();
  ASSERT_TRUE(hub.Tap("//btnStartTest"));
  ASSERT_TRUE(hub.Shown("//RationalCarsTestStartPanel"));
  hub.fitness->StartGameRationalCars();
  hub.Frames(1);
  EXPECT_TRUE(hub.Shown("//FitnessTestPanel"));
  EXPECT_FALSE(hub.hub->currentGame);
}

}  // namespace
}  // namespace zv
