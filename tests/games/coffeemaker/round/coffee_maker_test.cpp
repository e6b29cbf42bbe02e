// Coffee Maker on a headless hub: orders of one and two portions served to the score, the stat
// and the best keys; a cup of two different ingredients judged and thrown away; full order slots
// waiting for a serve; a level whose time runs out while a cup fills, ending only once it is
// judged and writing no unlock key; a cup matching an order served earlier counting with the
// accuracy kept within 0..100; pending calls gone after a restart or an exit; controls acting once.
#include <gtest/gtest.h>

#include <string>

#include "games/training/coffeemaker/coffee_maker_game.h"
#include "games/training/coffeemaker/cup_manager.h"
#include "games/training/coffeemaker/manager.h"
#include "games/training/coffeemaker/rules/coffee_levels.h"
#include "hub/level_selection.h"
#include "hub/round/round_hub_fixture.h"

namespace zv {
namespace {

using CoffeeMaker::CupManager;
using CoffeeMaker::Manager;

// Level 1: one machine, one slot, single orders. Level 4: two machines, two slots. Level 6: double
// orders.
constexpr int kOneMachine = 0;
constexpr int kTwoMachines = 3;
constexpr int kDoubleOrders = 5;

struct CoffeeHub : testing::RoundHub {
  explicit CoffeeHub(int levelIndex = kOneMachine) {
    Open(BuildCoffeeMakerGame);
    selection = LevelSelection::Instance.Get();
    selection->SelectLevel(levelIndex);
  }
  // Starts the selected level and waits out the countdown: the first order is in.
  void StartLevel() {
    ASSERT_TRUE(Tap("//btnStartLevel"));
    Seconds(1.95f);
    Frames(1);
    ASSERT_TRUE(Manager::Instance);
    level = Manager::Instance.Get();
  }
  CupManager* CupOn(int filler) const { return level->Fillers[static_cast<size_t>(filler)].cup.Get(); }
  std::string Path(int filler, const char* child) const {
    return "//CoffeeMakerLevel/Fillers/Filler" + std::to_string(filler) + "/" + child;
  }
  void AddIngredient(int ingredient) { ASSERT_TRUE(Tap("//btnIngredient" + std::to_string(ingredient))); }
  void Fill(int filler) { ASSERT_TRUE(Tap(Path(filler, "Button"))); }
  bool TapCup(int filler) { return Tap(Path(filler, "Cup/Cup")); }
  // Runs until the cup on `filler` shows its right level.
  void UntilReady(int filler) {
    for (int i = 0; i < 600 && CupOn(filler) && !CupOn(filler)->CurrentFill().Ready(); ++i) Frames(1);
    ASSERT_TRUE(CupOn(filler) && CupOn(filler)->CurrentFill().Ready());
  }
  // Makes the order in `slot` on `filler` and serves it.
  void Serve(int slot, int filler) {
    const CoffeeMaker::Order order = level->orders[static_cast<size_t>(slot)];
    for (int i = 0; i < order.portions; ++i) AddIngredient(order.ingredient);
    Fill(filler);
    UntilReady(filler);
    ASSERT_TRUE(TapCup(filler));
  }
  LevelSelection* selection = nullptr;
  Manager* level = nullptr;
};

TEST(CoffeeMakerRound, OrdersOfOneAndTwoPortionsServedReachTheScoreStatAndBests) {
  for (const int portions : {1, 2}) {
    SCOPED_TRACE(portions);
    CoffeeHub hub(kDoubleOrders);
    hub.StartLevel();
    EXPECT_FALSE(hub.Shown("//LevelSelectionPanelwithLevels"));
    EXPECT_EQ(hub.level->totalOrders, 1);
    // The first order asks for this many portions.
    hub.level->orders[0].portions = portions;
    hub.Serve(0, 0);
    EXPECT_EQ(hub.level->score, 1000);
    EXPECT_EQ(hub.level->rightFillCount, 1);
    EXPECT_EQ(hub.TextOf("//txtScore"), "1000");
    EXPECT_EQ(hub.Plays("Right"), 1);
    EXPECT_EQ(hub.Settings().GetInt("CoffeeMaker_BestScore"), 1000);
    EXPECT_EQ(hub.Settings().GetInt("CoffeeMaker_BestStat"), 1);
    EXPECT_FALSE(hub.Settings().HasKey("BestScore_CoffeeMaker"));
    // The served cup leaves and a new empty one takes the machine.
    hub.Seconds(1.3f);
    ASSERT_TRUE(hub.CupOn(0));
    EXPECT_TRUE(hub.CupOn(0)->recipe.Empty());
    ASSERT_TRUE(hub.level->SelectedCup);
    EXPECT_TRUE(hub.level->SelectedCup->recipe.Empty());
    EXPECT_TRUE(hub.level->SelectedCup->imgSelected->ActiveSelf());
  }
}

TEST(CoffeeMakerRound, ACupOfTwoDifferentIngredientsMatchesNoOrderAndIsThrownAway) {
  CoffeeHub hub(kDoubleOrders);
  hub.StartLevel();
  hub.AddIngredient(0);
  hub.AddIngredient(1);
  hub.AddIngredient(2);  // a cup takes two
  CupManager* cup = hub.CupOn(0);
  ASSERT_TRUE(cup);
  EXPECT_EQ(cup->recipe.Portions(), 2);
  hub.Fill(0);
  EXPECT_EQ(cup->Score, 0);
  hub.UntilReady(0);
  ASSERT_TRUE(hub.TapCup(0));
  EXPECT_EQ(hub.level->score, 0);
  EXPECT_EQ(hub.level->rightFillCount, 0);
  EXPECT_EQ(hub.Plays("Wrong"), 1);
  EXPECT_EQ(hub.Fakes().haptics->plays.size(), 1u);
  EXPECT_TRUE(hub.Find("//DelAnim"));
  hub.Frames(2);
  ASSERT_TRUE(hub.CupOn(0));
  EXPECT_NE(hub.CupOn(0), cup);
  EXPECT_FALSE(hub.level->Fillers[0].Button->interactable);
}

TEST(CoffeeMakerRound, WhenEverySlotIsTakenTheNextOrderWaitsForAServe) {
  CoffeeHub hub(kOneMachine);
  hub.StartLevel();
  hub.Seconds(8);
  EXPECT_EQ(hub.level->totalOrders, 1);
  hub.Serve(0, 0);
  EXPECT_EQ(hub.level->totalOrders, 1);
  // The order left at the start of the filling; its slot takes a new one 2.2 s after that.
  hub.Seconds(0.3f);
  EXPECT_EQ(hub.level->totalOrders, 2);
  EXPECT_TRUE(hub.level->orders[0].shown);
}

TEST(CoffeeMakerRound, TimeUpWhileACupFillsEndsTheLevelOnlyOnceItIsJudged) {
  struct Case {
    const char* name;
    bool serve;  // else the cup is left to spill over
  };
  for (const Case c : {Case{"served", true}, Case{"spilt", false}}) {
    SCOPED_TRACE(c.name);
    CoffeeHub hub(kOneMachine);
    hub.Settings().SetInt("CoffeeMaker_Locked_1", 0);
    hub.StartLevel();
    const float seconds = CoffeeMaker::Levels()[kOneMachine].seconds;
    hub.Seconds(seconds - 1);
    hub.AddIngredient(hub.level->orders[0].ingredient);
    hub.Fill(0);
    hub.Seconds(1.5f);
    ASSERT_TRUE(Manager::Instance);
    EXPECT_LE(hub.level->tmpTimer, 0);
    EXPECT_FALSE(hub.Shown("//LevelFinishPanel"));
    if (c.serve) {
      hub.UntilReady(0);
      ASSERT_TRUE(hub.TapCup(0));
      EXPECT_EQ(hub.Settings().GetInt("CoffeeMaker_BestStat"), 1);
    } else {
      hub.Seconds(3);
      EXPECT_EQ(hub.Plays("Wrong"), 1);
    }
    hub.Frames(2);
    EXPECT_FALSE(Manager::Instance);
    EXPECT_FALSE(hub.Find("//CoffeeMakerLevel"));
    EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
    EXPECT_TRUE(hub.Shown("//LevelFinishBottonButton"));
    EXPECT_TRUE(hub.Logged(ProgressionStatus::Complete, "CoffeeMaker_Completed_Level_1"));
    EXPECT_EQ(hub.Plays("GameEnd"), 1);
    EXPECT_EQ(hub.Settings().GetInt("CoffeeMaker_Locked_1"), 0) << "no unlock key at a level's end";
    EXPECT_EQ(hub.TextOf("//FinishScoreText"), c.serve ? "Score: 1000" : "Score: 0");
  }
}

TEST(CoffeeMakerRound, ACupMatchingAnOrderServedEarlierCountsAndTheAccuracyStaysWithinAHundred) {
  CoffeeHub hub(kTwoMachines);
  hub.StartLevel();
  const int ingredient = hub.level->orders[0].ingredient;
  hub.AddIngredient(ingredient);
  hub.Fill(0);  // takes the order: it leaves
  hub.Seconds(0.3f);
  EXPECT_FALSE(hub.level->orders[0].shown);
  hub.AddIngredient(ingredient);
  hub.Fill(1);  // matches the hidden slot, which kept its order
  EXPECT_EQ(hub.CupOn(1)->Score, 1000);
  hub.UntilReady(0);
  ASSERT_TRUE(hub.TapCup(0));
  hub.UntilReady(1);
  ASSERT_TRUE(hub.TapCup(1));
  EXPECT_EQ(hub.level->rightFillCount, 2);
  EXPECT_EQ(hub.level->score, 2000);
  // Right cups outnumbering the orders shown still read 100 %.
  hub.level->totalOrders = 1;
  hub.level->UpdateFinishScreenData();
  EXPECT_EQ(hub.selection->AccurateTextValue->GetText(), "100%");
  EXPECT_EQ(hub.selection->InaccurateTextValue->GetText(), "0%");
  EXPECT_FLOAT_EQ(hub.selection->AccuracySlider->Value(), 100);
  EXPECT_FLOAT_EQ(hub.selection->roundOutcome.accuracy, 100);
}

TEST(CoffeeMakerRound, NothingPendingOutlivesARestartOrAnExit) {
  for (const bool restart : {true, false}) {
    SCOPED_TRACE(restart ? "restart" : "exit");
    CoffeeHub hub(kTwoMachines);
    hub.StartLevel();
    hub.Serve(0, 0);  // pending: the served cup leaving, new cups, the next orders
    hub.AddIngredient(1);
    hub.TapCup(1);  // thrown away: new cups pending
    const Manager* old = hub.level;
    const int rights = hub.Plays("Right");
    if (restart)
      hub.selection->btnRestart();
    else
      hub.selection->btnExitGame();
    hub.Frames(1);
    EXPECT_FALSE(hub.Find("//CoffeeMakerLevel/Fillers/Filler0/Cup/Cup") && Manager::Instance.Get() == old);
    if (!restart) {
      hub.Seconds(5);
      EXPECT_FALSE(hub.Find("//CoffeeMakerLevel"));
      EXPECT_FALSE(Manager::Instance);
      EXPECT_EQ(hub.Plays("Right"), rights);
      continue;
    }
    hub.Seconds(1.95f);
    hub.Frames(1);
    ASSERT_TRUE(Manager::Instance);
    EXPECT_NE(Manager::Instance.Get(), old);
    hub.level = Manager::Instance.Get();
    hub.Seconds(1.5f);
    EXPECT_EQ(hub.level->totalOrders, 1);
    EXPECT_EQ(hub.level->score, 0);
    for (int filler = 0; filler < 2; ++filler)
      EXPECT_EQ(hub.Find(hub.Path(filler, "Cup"))->Children().size(), 1u) << "one cup on each machine";
  }
}

TEST(CoffeeMakerRound, EachControlActsOncePerState) {
  CoffeeHub hub(kOneMachine);
  hub.StartLevel();
  const int ingredient = hub.level->orders[0].ingredient;
  hub.AddIngredient(ingredient);
  hub.Fill(0);
  hub.Fill(0);  // already filling
  CupManager* cup = hub.CupOn(0);
  EXPECT_TRUE(cup->filling);
  EXPECT_FALSE(hub.TapCup(0) && cup->gone) << "a tap before the right level leaves it filling";
  EXPECT_TRUE(cup->filling);
  hub.UntilReady(0);
  ASSERT_TRUE(hub.TapCup(0));
  hub.TapCup(0);  // the served cup takes no second tap
  hub.Frames(1);
  hub.TapCup(0);
  EXPECT_EQ(hub.level->score, 1000);
  EXPECT_EQ(hub.Plays("Right"), 1);
  EXPECT_EQ(hub.Plays("Wrong"), 0);
  hub.Seconds(1.4f);
  // A cup with an ingredient tapped twice is thrown away once.
  hub.AddIngredient(0);
  hub.TapCup(0);
  hub.TapCup(0);
  EXPECT_EQ(hub.Plays("Wrong"), 1);
  hub.Frames(2);
  ASSERT_TRUE(hub.CupOn(0));
  EXPECT_EQ(hub.Find(hub.Path(0, "Cup"))->Children().size(), 1u);
}

}  // namespace
}  // namespace zv
