// Rediduva Zeri on a headless hub: the first car at once and the next one an interval later, a
// car routed by the switches home or lost, the clock of the level and its end (cars still on the
// road lower the accuracy, the next level opens, the last level offers a replay), the fitness-test
// result with its 10 floor, and nothing of a level left after a restart or an exit.
#include <gtest/gtest.h>

#include <string>

#include "games/training/rationalcar/level_manager.h"
#include "games/training/rationalcar/rational_car_game.h"
#include "games/training/rationalcar/rules/levels.h"
#include "hub/level_selection.h"
#include "hub/round/round_hub_fixture.h"

namespace zv {
namespace {

using RationalCar::LevelManager;

struct CarHub : testing::RoundHub {
  explicit CarHub(int openLevels = 1) {
    for (int i = 0; i < openLevels; ++i) Settings().SetInt("RationalCar_Locked_" + std::to_string(i), 5);
    Open(BuildRationalCarGame);
    selection = LevelSelection::Instance.Get();
  }
  // Starts the selected level and waits out the countdown: the first car is on the road.
  void StartLevel() {
    ASSERT_TRUE(Tap("//btnStartLevel"));
    Seconds(1.95f);
    Frames(1);
    ASSERT_TRUE(LevelManager::Instance);
    level = LevelManager::Instance.Get();
  }
  char FirstCarKind() const { return level->Road()->Cars().front().kind; }
  // The kind of the car that reaches the switch next (still on the road from the start), or 0.
  char NextAtSwitch() const {
    for (const RationalCar::Car& car : level->Road()->Cars())
      if (car.from == 0) return car.kind;
    return 0;
  }
  // Turns the only switch of a two-station level towards station `kind` ("(rb)": r is track 0).
  void RouteTo(char kind) {
    const bool wantRight = kind == 'b';
    const int node = level->network.Switches().front();
    if ((level->Road()->TrackID(node) == 1) != wantRight) {
      ASSERT_TRUE(Tap("//RationalCarLevel/Switch1/Knob"));
    }
  }
  void RunUntilArrivals(int arrivals) {
    for (int i = 0; i < 600 && level && level->RightCars + Plays("Wrong") < arrivals; ++i) Frames(1);
  }
  LevelSelection* selection = nullptr;
  LevelManager* level = nullptr;
};

TEST(RationalCarRound, TheFirstCarLeavesAtOnceAndTheNextAnIntervalLater) {
  CarHub hub;
  hub.StartLevel();
  EXPECT_FALSE(hub.Shown("//LevelSelectionPanelwithLevels"));
  EXPECT_EQ(hub.level->TotalCars, 1);
  EXPECT_TRUE(hub.Find("//RationalCarLevel/Cars/Car"));
  hub.Seconds(RationalCar::Levels()[0].carGenTime - 0.1f);
  EXPECT_EQ(hub.level->TotalCars, 1);
  hub.Seconds(0.2f);
  EXPECT_EQ(hub.level->TotalCars, 2);
}

TEST(RationalCarRound, ACarRoutedHomeScoresAndAMisroutedOneIsLost) {
  CarHub hub;
  hub.StartLevel();
  const char first = hub.FirstCarKind();
  hub.RouteTo(first);
  hub.RunUntilArrivals(1);
  EXPECT_EQ(hub.level->RightCars, 1);
  EXPECT_EQ(hub.level->Score, 50);
  EXPECT_EQ(hub.TextOf("//txtScore"), "50");
  EXPECT_EQ(hub.Plays("Right"), 1);
  // The bests are written the moment they are beaten, under the game's name first.
  EXPECT_EQ(hub.Settings().GetInt("RationalCar_BestScore"), 50);
  EXPECT_EQ(hub.Settings().GetInt("RationalCar_BestStat"), 1);

  hub.Seconds(2.5f);  // the second car is out
  ASSERT_FALSE(hub.level->Road()->Cars().empty());
  ASSERT_NE(hub.NextAtSwitch(), 0);
  hub.RouteTo(hub.NextAtSwitch() == 'r' ? 'b' : 'r');
  hub.RunUntilArrivals(2);
  EXPECT_EQ(hub.level->RightCars, 1);
  EXPECT_EQ(hub.level->Score, 50);  // nothing taken away
  EXPECT_EQ(hub.Plays("Wrong"), 1);
  EXPECT_EQ(hub.Fakes().haptics->plays.size(), 1u);
  EXPECT_EQ(hub.level->TotalCars, 2);
}

TEST(RationalCarRound, TheLevelEndsOnItsClockAndOpensTheNext) {
  CarHub hub;
  hub.Settings().SetInt("FitnessTest", 5);
  hub.StartLevel();
  hub.Seconds(RationalCar::Levels()[0].timer + 0.5f);
  EXPECT_FALSE(LevelManager::Instance);
  EXPECT_FALSE(hub.Find("//RationalCarLevel"));
  EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
  EXPECT_TRUE(hub.Shown("//LevelFinishBottonButton"));
  EXPECT_FALSE(hub.Shown("//LevelFinishPlayAgainButton"));
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Complete, "RationalCar_Completed_Level_1"));
  EXPECT_EQ(hub.Settings().GetInt("RationalCar_Locked_1"), 5);
  EXPECT_EQ(hub.Plays("GameEnd"), 1);
  // Nobody steered: cars are lost or still on the road, so the accuracy is below 100.
  EXPECT_NE(hub.TextOf("//AccurateTextValue"), "100%");
  EXPECT_FALSE(hub.Settings().HasKey("testRationalCarsResult"));  // the test is over
}

TEST(RationalCarRound, TheLastLevelOffersAReplayAndNoNextLevel) {
  const int count = static_cast<int>(RationalCar::Levels().size());
  CarHub hub(count);
  hub.selection->SelectLevel(count - 1);
  hub.StartLevel();
  hub.Seconds(RationalCar::Levels().back().timer + 0.5f);
  EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
  EXPECT_FALSE(hub.Shown("//LevelFinishBottonButton"));
  EXPECT_TRUE(hub.Shown("//LevelFinishPlayAgainButton"));
}

TEST(RationalCarRound, TheFitnessResultIsStoredWhateverShowFitTestHolds) {
  for (const char* showFitTest : {"true", ""}) {
    SCOPED_TRACE(showFitTest);
    CarHub hub;
    hub.Settings().SetInt("FitnessTest", 0);
    hub.Settings().SetString("ShowFitTest", showFitTest);
    hub.StartLevel();
    hub.Seconds(RationalCar::Levels()[0].timer + 0.5f);
    EXPECT_EQ(hub.Settings().GetInt("testRationalCars"), 5);
    const float accuracy = hub.Settings().GetFloat("testRationalCarsResult");
    EXPECT_GE(accuracy, 10.0f);  // the bar's floor: a result below 11 is kept as 10
    EXPECT_LE(accuracy, 100.0f);
    EXPECT_FALSE(hub.Find("//RationalCarLevel"));
    EXPECT_EQ(hub.Settings().GetInt("RationalCar_Locked_1"), 5);
  }
}

TEST(RationalCarRound, AResultWithNoCarHomeIsFlooredAtTen) {
  CarHub hub;
  hub.Settings().SetInt("FitnessTest", 0);
  hub.StartLevel();
  // Every car sent to the other station.
  for (int i = 0; i < 60 * 45 && LevelManager::Instance; ++i) {
    if (const char next = hub.NextAtSwitch()) hub.RouteTo(next == 'r' ? 'b' : 'r');
    hub.Frames(1);
  }
  EXPECT_EQ(hub.TextOf("//AccurateTextValue"), "0%");
  EXPECT_FLOAT_EQ(hub.Settings().GetFloat("testRationalCarsResult"), 10.0f);
}

TEST(RationalCarRound, NothingOfALevelOutlivesARestartOrAnExit) {
  for (const bool restart : {true, false}) {
    SCOPED_TRACE(restart ? "restart" : "exit");
    CarHub hub;
    hub.StartLevel();
    hub.Seconds(4.5f);  // two cars out
    ASSERT_GE(hub.level->Road()->Cars().size(), 1u);
    const LevelManager* old = hub.level;
    if (restart)
      hub.selection->btnRestart();
    else
      hub.selection->btnExitGame();
    hub.Frames(1);
    EXPECT_FALSE(hub.Find("//Car"));
    if (!restart) {
      hub.Seconds(5);
      EXPECT_FALSE(hub.Find("//RationalCarLevel"));
      EXPECT_FALSE(LevelManager::Instance);
      continue;
    }
    hub.Seconds(1.95f);
    hub.Frames(1);
    ASSERT_TRUE(LevelManager::Instance);
    EXPECT_NE(LevelManager::Instance.Get(), old);
    EXPECT_EQ(LevelManager::Instance->TotalCars, 1);
    EXPECT_EQ(LevelManager::Instance->Road()->Cars().size(), 1u);
  }
}

}  // namespace
}  // namespace zv
