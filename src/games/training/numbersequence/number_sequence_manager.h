// NumberSequence::Manager: the controller of Number Sequence (CurrentGame NumberSequence, 7), a
// sliding-tile puzzle without a clock. Starting a round shows the grid-size menu
// (GridSelectionMenu); a choice builds the grid (selectGame), scrambles it with 100 random moves
// and starts the hub's round with the grid's starting score. Every move made by the player costs
// 2 × its number in points (never below 25); the best statistic is the fewest moves (lower is
// better; 5000000, shown as "0", until a first grid is solved, "NSFT" = 5 once initialised).
// Solving the grid ends the round with accuracy 100. Manager::Instance is set in Awake. Main
// thread only.
#pragma once

#include <vector>

#include "hub/round_records.h"
#include "hub/training_game.h"
#include "platform/core/scene.h"

namespace zv {
class LevelSelection;
}

namespace zv::NumberSequence {

class GridManager;

// One grid of the menu: its size, starting score and slot distance (canvas units).
struct GridSpec {
  int size = 3;
  int score = 0;
  float cellSize = 0;
};

inline constexpr int kNoResultStat = kNoLowerStatYet;

class Manager : public TrainingGame {
 public:
  static Ref<Manager> Instance;

  Ref<GameObject> currentGame;        // the grid being played
  Ref<GameObject> GridSelectionMenu;  // the grid-size menu
  Ref<GameObject> GameplayPanel;      // the game's play area, the grid's parent
  std::vector<GridSpec> grids;        // what the menu's buttons build, in order
  // Builds the objects of a grid (a GridManager with its tiles) under the play area.
  GridManager* (*buildGrid)(GameObject* parent, const GridSpec& spec, Color accent) = nullptr;
  Color accent;

  int Score = 0;
  int moves = 0;

  int TableOrder() const override;

  // The menu's choice: grid `index` of `grids`.
  void selectGame(int index);
  void ResetData();
  void UpdateScoreData(float accuracy);
  void UpdateScore();
  void UpdateStats();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  bool TakeOverStart() override;
  bool OnRestart() override;
  bool OnExit() override;

 private:
  void OnPlayerMove();
  void Solved();
  void ShowMoves(bool first);
  LevelSelection* Selection() const;
};

}  // namespace zv::NumberSequence
