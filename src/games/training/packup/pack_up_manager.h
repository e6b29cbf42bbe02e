// PackUp::Manager: the controller of Pack Up (CurrentGame PackUp, 8), a ClockedRound against the
// 90-second clock. callGenBag shows a new bag, one of allBags dealt from the scene's Random
// (rules/pack_up_bag.h) and laid out by BuildBag, and counts it (TotalBags); GenBag does so
// kNextBagDelay later. A fold judged right scores 50 (RightBags + 1, the stat) with the right
// mark and sound; a wrong one shows the wrong mark, plays the wrong sound and vibrates lightly;
// either asks for the next bag. The bests and the score data are written only at the round's
// end. ResetGame, run by the round end, the restart and the exit, cancels a next bag still
// pending and removes the bag with its fold, so nothing of a round is judged in the next one.
// Keys "BestScore_"/"BestStat_" + "PackUp". Manager::Instance is set in Awake and empties when
// the controller is destroyed. Main thread only.
#pragma once

#include <vector>

#include "games/training/packup/rules/pack_up_bag.h"
#include "hub/round_clock.h"
#include "platform/core/scene.h"

namespace zv::PackUp {

class Manager : public ClockedRound {
 public:
  static Ref<Manager> Instance;
  static constexpr float kNextBagDelay = 1;
  static constexpr int kPointsPerBag = 50;

  Template RightAnim, WrongAnim;    // the marks shown where the camera was packed
  std::vector<BagShape> allBags;    // the bag layouts a new bag is drawn from
  Ref<GameObject> GameplayPanel;    // the game's play area
  Ref<GameObject> currentBag;       // the bag on display
  Vec2 bagCentre{};                 // canvas position of the bag under the controller

  int Score = 0;
  int RightBags = 0;
  int TotalBags = 0;

  void GenBag();
  void callGenBag();
  void ResetGame();
  void UpdateScore();
  void UpdateStats();
  void UpdateScoreData();

  int TableOrder() const override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void BeginPlay() override { callGenBag(); }
  void EndRound() override;
  bool OnRoundStart() override;
  bool OnRestart() override;
  bool OnExit() override;

 private:
  void Judged(bool right, Vec2 at);
  void SpawnMark(const Template& mark, Vec2 at);
  void Clear(bool atRoundEnd);
};

}  // namespace zv::PackUp
