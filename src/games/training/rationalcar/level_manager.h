// RationalCar::LevelManager: one per level object of Rediduva Zeri (CurrentGame RationalCar, 12),
// on the object's root; Instance is set in Awake and empties when the level object goes. Its
// level (rules/levels.h) gives the cars' kinds and speed, carGenTime and Timer.
// Every frame: once started, a car every carGenTime seconds (GenCar); while the hub's round runs
// and the pause panel is hidden, the first car at once, then the clock (tmpTimer, shown on the
// hub's TimerFiller) runs down and, at 0, stops the round; the level then ends once (LevelFinish).
// The cars drive (rules/traffic.h); a car reaching its own station scores 50 (RightCars, the stat)
// and raises "RationalCar_BestScore" / "RationalCar_BestStat" at once; a car at another station
// is lost (wrong sound, light vibration). LevelFinish destroys the level object with its cars, shows
// the results (the next button unless it was the last level), stores the fitness-test result
// while the test is open (hub/fitness/fitness_round_end.h) and unlocks the next level.
// A restart, the next level or an exit destroys the level object: its cars and its clock end with
// it. Main thread only.
#pragma once

#include <map>
#include <memory>

#include "games/common/with_instance.h"
#include "games/training/rationalcar/rules/levels.h"
#include "games/training/rationalcar/rules/traffic.h"
#include "platform/core/scene.h"

namespace zv {
class LevelSelection;
}

namespace zv::RationalCar {

inline constexpr int kPointsPerCar = 50;

class LevelManager : public WithInstance<LevelManager, Component> {
 public:
  // --- set by the level template ---
  int levelIndex = 0;
  LevelSpec level;
  RoadNetwork network;
  Vec2 boardOrigin;         // canvas position of board point (0, 0)
  float unit = 100;         // canvas pixels per board unit across
  float rowUnit = 100;      // canvas pixels per board unit down (one row)
  Ref<GameObject> Cars;     // the cars' parent
  std::map<int, Ref<GameObject>> stations;  // node index -> station view

  // --- state ---
  float carGenTime = 4;
  float carGenTimeTMP = 0;
  bool started = false;
  float Timer = 60;
  float tmpTimer = 60;
  int TotalCars = 0;
  int RightCars = 0;
  int Score = 0;
  bool checkTimerInUpdate = false;

  void GenCar();
  void LevelFinish();
  void UpdateFinishScreenData();
  // A switch piece was turned to `trackID`.
  void OnTrackSelected(int node, int trackID);

  const Traffic* Road() const { return traffic_.get(); }
  // Canvas position of a board point.
  Vec2 ToCanvas(Point p) const;
  // A heading on the board as drawn on the canvas (rows and stations are scaled apart).
  float CanvasHeading(float boardHeading) const;
  // Accuracy in percent: RightCars / TotalCars × 100 (0 before the first car).
  float Accuracy() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Drive(float dt);
  void OnArrival(const Arrival& arrival);
  LevelSelection* Selection() const;

  std::unique_ptr<Traffic> traffic_;
  std::map<int, Ref<GameObject>> carViews_;  // car id -> its object
};

}  // namespace zv::RationalCar
