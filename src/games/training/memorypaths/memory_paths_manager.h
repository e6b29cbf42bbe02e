// MemoryPaths::Manager: the controller of Memory Paths (CurrentGame MemoryPath, 2), a sequence
// memory game without a clock. Each sequence shows SequenceLength(Level) houses of the village
// (the others hidden); a ball travels from the first to the last (BallPath), then the player
// taps them in that order. A right tap scores 50 and keeps the best score; a completed sequence
// keeps the best stat (the Level completed), raises Level and shows the next one 2 s later; the
// first wrong tap ends the game: its mark shows, and the results kResultsDelay later. Accuracy is RightHomes / TotalHomes, where
// TotalHomes starts each game at one. The showing of a sequence (its wait and its ball) is one
// timed sequence with one ball: StopPuzzle, run by every new game, the restart, the exit and the
// game's end, stops both, so two balls never travel and two sequences never overlap.
// Manager::Instance is set in Awake. Main thread only.
#pragma once

#include <vector>

#include "games/common/with_instance.h"
#include "games/training/memorypaths/rules/house_sequence.h"
#include "hub/training_game.h"
#include "platform/core/scene.h"

namespace zv::MemoryPaths {

class BallPath;
class HouseSelect;

class Manager : public WithInstance<Manager, TrainingGame> {
 public:
  static constexpr float kNextSequenceDelay = 2;
  static constexpr int kPointsPerHouse = 50;
  static constexpr float kResultsDelay = 0.8f;  // from the wrong tap to the results

  std::vector<Ref<HouseSelect>> Homes;  // every house of the village
  Template ball;                        // the travelling ball
  Template RightAnimation, WrongAnimation;
  Ref<GameObject> GameplayPanel;  // the game's play area (the village)
  Ref<GameObject> village;        // the houses' parent; the ball and the effects go here too
  Ref<BallPath> currentBall;      // the ball of the sequence being shown

  int Level = 0;
  HouseSequence ClickHomes;  // the houses still to be tapped, in order
  bool canClick = false;
  int Score = 0;
  int TotalHomes = 0;
  int RightHomes = 0;

  // A new game: counters zeroed, then the first sequence.
  void GenPuzzle();
  // Shows the next sequence after `delay` seconds; any sequence being shown is stopped first.
  void GenPuzzle(float delay);
  // Stops the sequence being shown and its ball; taps are refused until the next one.
  void StopPuzzle();
  // Release of a tap on house `index`.
  void OnHouse(int index);
  void UpdateScoreData();
  // The ball reached the last house.
  void BallArrived();

  int TableOrder() const override;

 protected:
  void Start() override;
  bool OnRoundStart() override;
  bool OnRestart() override;
  bool OnExit() override;

 private:
  Sequence ShowSequence(float delay);
  void GameOver();
  void SpawnEffect(const Template& effect, int house);

  SequenceHandle showing_ = 0;
};

}  // namespace zv::MemoryPaths
