// IdenticalCards::LevelManager: the controller of Identical Cards (CurrentGame IdenticalCards,
// 17), a ClockedRound against the 90-second clock. GenLevel deals the next board of `Levels`
// (the last one again once all were cleared) on the play area and counts it (TotalLevels). Every
// card turned face up is a move (Moves, the stat: the fewest moves is the best, 5000000 shown as
// "0" until a first result, "IDFT" = 5 once initialised); a pair scores 50, a cleared board
// counts (RightLevels, the accuracy counts boards) and the next board follows kNextBoardDelay
// later. ResetData, run by the round end, the restart and the exit, destroys the board with its
// pending judgement and next board. LevelManager::Instance is set in Awake. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "games/common/with_instance.h"
#include "games/training/identicalcards/rules/card_boards.h"
#include "hub/round_clock.h"
#include "platform/core/scene.h"

namespace zv::IdenticalCards {

class Manager;

class LevelManager : public WithInstance<LevelManager, ClockedRound> {
 public:
  static constexpr float kNextBoardDelay = 0.5f;
  static constexpr int kPointsPerPair = 50;

  std::vector<BoardSpec> Levels;       // the boards, smallest first
  std::vector<std::string> pictures;   // the picture set; a board takes the first spec.pictures
  // Builds the objects of a board (not dealt) under the play area.
  Manager* (*buildBoard)(GameObject* parent, const BoardSpec& spec, const std::vector<std::string>& pictures,
                         Vec2 centre, Vec2 area, Color back) = nullptr;
  Ref<GameObject> GameplayPanel;  // the game's play area
  Ref<GameObject> currentLevel;   // the board on display
  Vec2 boardCentre{};
  Vec2 boardArea{};
  Color accent;

  int levelID = 0;
  int Score = 0;
  int TotalLevels = 0;
  int RightLevels = 0;
  int Moves = 0;

  void GenLevel();
  void ResetData();
  void UpdateScore();
  void UpdateStats();
  void UpdateScoreData();

  int TableOrder() const override;

 protected:
  void Start() override;
  void BeginPlay() override { GenLevel(); }
  void EndRound() override;
  bool OnRoundStart() override;
  bool OnRestart() override;
  bool OnExit() override;

 private:
  // The board on display goes, with its pending judgement and next board.
  void DropBoard();
  void OnTurn();
  void OnPair();
  void CheckComplete();
  void ShowMoves();
};

}  // namespace zv::IdenticalCards
