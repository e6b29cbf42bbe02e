// PlaneDirection::Manager: the controller of Plane Direction (CurrentGame PlaneDirection, 14), a
// ClockedRound against the 90-second clock. GenLevel shows the next group of planes (a copy of a
// group template of the rules, rules/plane_groups.h, placed and turned as drawn from the scene's
// Random) in CurrentLevel and counts it (TotalPlanes); currentDirection is then the swipe it
// expects. OnSwipe judges a swipe (SwipeDetection): a right one scores 50 (RightPlanes + 1, the
// stat), a wrong one vibrates lightly; either shows its mark on the group, marks the answer plane,
// sets currentDirection to "None" and shows the next group kNextGroupDelay later
// (GenLevelWithDelay). ResetData, run by the round end, the restart and the exit, also cancels a
// next group still waiting, so nothing of a round shows or is judged in the next one. Keys
// "BestScore_"/"BestStat_" + "PlaneDirection". Manager::Instance is set in Awake and empties
// when the controller is destroyed. Main thread only.
#pragma once

#include <string>

#include "games/training/planedirection/rules/plane_swipe.h"
#include "hub/round_clock.h"
#include "platform/core/scene.h"

namespace zv::PlaneDirection {

class Manager : public PlayAreaRound {
 public:
  static Ref<Manager> Instance;
  static constexpr float kNextGroupDelay = 0.5f;
  static constexpr int kPointsPerRight = 50;

  Template RightAnim, WrongAnim;  // the marks shown on the judged group
  Ref<GameObject> CurrentLevel;   // the group on display
  Vec2 areaCentre{};              // canvas position of the play area's centre under the controller

  std::string currentDirection{kNoDirection};
  int Score = 0;
  int TotalPlanes = 0;
  int RightPlanes = 0;

  void GenLevel();
  void GenLevelWithDelay();
  // Judges a swipe; ignored while no group waits for one.
  void OnSwipe(DraggedDirection direction);
  void ResetData() override;
  void UpdateScore();
  void UpdateStats();
  void UpdateScoreData();

  int TableOrder() const override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void BeginPlay() override { GenLevel(); }
  void EndRound() override;

 private:
  void SpawnMark(const Template& mark);
};

}  // namespace zv::PlaneDirection
