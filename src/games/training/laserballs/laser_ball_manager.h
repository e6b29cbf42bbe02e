// LaserBall::Manager: the controller of Laser Balls (CurrentGame LaserBalls, 15), a ClockedRound
// against the 90-second clock and the only training game on the 2D physics. Its field is a
// world object at the scene's root, in world units of the rules (rules/laser_launch.h), that it
// owns (shown and hidden with it, destroyed with it): the platform ("Platform", a kinematic box
// with a PlatformController), the scoring zone ("ScoreAdder") and the loss zone ("Des", both
// triggers) and the balls in flight. The canvas pictures of these live under the controller,
// pixelsPerUnit canvas pixels a unit around fieldCentre. The first ball is launched at once, the
// next kFirstLaunchDelay later, then every 2.5 to 4 s (GenBall). A scored ball scores 50
// (RightBalls + 1, the stat) and every launch counts (TotalBalls). ResetData (round end, restart,
// exit) destroys the balls and recentres the platform. Keys "BestScore_"/"BestStat_" +
// "LaserBalls". Manager::Instance is set in Awake and empties when the controller is destroyed.
// Main thread only.
#pragma once

#include <vector>

#include "hub/round_clock.h"
#include "platform/core/scene.h"

namespace zv::LaserBall {

class BallController;
class PlatformController;

class Manager : public PlayAreaRound {
 public:
  static Ref<Manager> Instance;

  std::vector<Color> BallColors;
  Ref<GameObject> Field;          // the world objects
  Ref<PlatformController> Platform;
  Ref<GameObject> PlatformView;   // the platform's picture, given to the platform when it is built
  float pixelsPerUnit = 160;
  Vec2 fieldCentre{};             // canvas position of the world origin

  int Score = 0;
  int TotalBalls = 0;
  int RightBalls = 0;
  float ballGenTimer = 2;

  void GenBall();
  // A bounced ball left the scoring zone.
  void Scored(BallController& ball);
  void ResetData() override;
  void UpdateScore();
  void UpdateStats();
  void UpdateScoreData();
  // World units to the canvas position under the controller, and back.
  Vec2 ToCanvas(Vec2 world) const { return fieldCentre + world * pixelsPerUnit; }
  Vec2 ToWorld(Vec2 canvas) const { return (canvas - fieldCentre) * (1 / pixelsPerUnit); }
  // The balls in flight.
  std::vector<BallController*> Balls() const;

  int TableOrder() const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void BeginPlay() override { GenBall(); }
  void EndRound() override;
};

}  // namespace zv::LaserBall
