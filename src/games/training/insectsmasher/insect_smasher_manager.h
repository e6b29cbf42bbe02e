// InsectSmasher::Manager: the controller of Zezuri Zidorur (CurrentGame InsectSmasher, 22), a
// reaction game without a clock (the hub's timer bar stays full). Once the hub's round runs and
// the pause panel is hidden, the first insect comes at once; then, while play taps count
// (HubAcceptsPlayTaps), the InsectClock of the rules (rules/insect_swarm.h) sends the next ones at
// a shrinking interval. Insects are created from `insectTemplates` under the controller's object
// (the field: world units shown at pixelsPerUnit canvas pixels around `fieldCentre`) and crawl on
// their own (DestroyInsect). A touched insect scores 50 (RightInsect + 1, the stat); an insect that
// enters the plate takes a bite, and the eighth ends the game (Gameover: the round end of the
// training games, then ResetData). ResetData also restores the first interval, so every game
// starts at the same pace. Keys "BestScore_"/"BestStat_" + "InsectSmasher". Manager::Instance is
// set in Awake and empties when the controller is destroyed. Main thread only.
#pragma once

#include <vector>

#include "games/training/insectsmasher/rules/insect_swarm.h"
#include "hub/training_game.h"
#include "platform/core/scene.h"

namespace zv::InsectSmasher {

class DestroyInsect;

class Manager : public TrainingGame {
 public:
  static Ref<Manager> Instance;

  std::vector<Template> insectTemplates;  // the kinds of insect
  Ref<GameObject> Plate;                  // its children: the pictures, whole (0) to nearly eaten (7)
  Ref<GameObject> GameplayPanel;          // the play area with the plate
  float pixelsPerUnit = 96;
  Vec2 fieldCentre{};                     // canvas position of the world origin under the controller

  InsectClock clock;      // insectGentime / insectGenTimeMax
  PlateBites plate;       // plateID
  int Score = 0;
  int TotalInsect = 0;
  int RightInsect = 0;
  bool started = false;

  void ResetData();
  void UpdatePlate();
  void GenInsect();
  void Gameover();
  void UpdateScore();
  void UpdateStats();
  void UpdateScoreData();

  // An insect was touched: scores it unless it is dead or play taps do not count now. True when
  // it scored.
  bool Smash(DestroyInsect& insect);
  // An insect entered the plate: a bite, or the game's end on the eighth.
  void InsectReachedPlate();
  // World units under the controller to its canvas position.
  Vec2 ToCanvas(Vec2 world) const;

  int TableOrder() const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  bool OnRoundStart() override;
  bool OnRestart() override;
  bool OnExit() override;
};

}  // namespace zv::InsectSmasher
