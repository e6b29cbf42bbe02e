// SpaceShapes::Manager: the controller of Space Shapes (CurrentGame SpaceShapes, 23), an
// odd-one-out search against the 90-second clock. Boards of shapes (rules/odd_shape_board.h) on
// the field's places hold exactly one odd shape (RightShape); levelID, the answers given in the
// round, picks the stage: easy up to 10, medium to 20, hard above.
//   GenLevel(delay): the level caption shown; `delay` seconds later (0 for the first board, 1 s
//   after an answer) the previous board is replaced by the next, the caption reads "Level
//   <levelID + 1>" and the board is counted (TotalShapes).
//   OnShapeTapped: only the first tap on a board counts, and only while the round runs unpaused
//   with no how-to-play panel. The odd shape scores 50 (RightShapes + 1, the stat); another
//   vibrates lightly. Either way levelID + 1, the odd shape reveals itself and the next board
//   comes 1 s later.
//   Round end (clock at 0): bests, refresh, results shown, reset (the level caption hidden).
// ResetData, run by the round end, the restart and the exit, also stops a next board still
// waiting, so no board of a round appears, is counted or judged in the next one. Keys
// "BestScore_"/"BestStat_" + "SpaceShapes". Manager::Instance is set in Awake and empties when
// the controller is destroyed. Main thread only.
#pragma once

#include <array>
#include <vector>

#include "games/common/shape_figure.h"
#include "games/common/with_instance.h"
#include "games/training/spaceshapes/rules/odd_shape_board.h"
#include "hub/round_clock.h"
#include "platform/core/scene.h"

namespace zv::SpaceShapes {

class SelectShape;

inline constexpr int kColourLists = 5;

class Manager : public WithInstance<Manager, PlayAreaRound> {
 public:
  static constexpr float kNextBoardDelay = 1;
  static constexpr int kPointsPerRight = 50;

  std::vector<Vec2> ShapePos;      // the places, as fractions of the field (0..1, y up); at least kMostShapes
  Ref<GameObject> field;           // the area the places spread over (it grows on tall screens)
  float shapeSize = 120;           // side of a shape on the field
  std::vector<Figure> allShapes;   // mixed colours: easy and medium boards
  // yellowShapes, BlueShapes, OrangeShapes, RedShapes, PurpleShapes: one colour each, hard boards.
  std::array<std::vector<Figure>, kColourLists> colourShapes;
  Template RightAnim, WrongAnim;   // feedback effects, shown on the odd shape

  int levelID = 0;
  Ref<GameObject> RightShape;  // the odd shape of the board waiting for its tap
  Board board;                 // the board on display
  int Score = 0;
  int TotalShapes = 0;
  int RightShapes = 0;

  void GenLevel(float delay);
  void OnShapeTapped(SelectShape& shape);
  void ResetData() override;
  void UpdateScore();
  void UpdateStats();
  void UpdateScoreData();
  // A next board is waiting to appear.
  bool BoardPending() const { return genLevel_ != 0; }

  int TableOrder() const override;

 protected:
  void Start() override;
  void BeginPlay() override { GenLevel(0); }
  void EndRound() override;

 private:
  Sequence GenLevelSequence(float delay);
  void BuildShapes();
  void ShowLevelNumber();
  // Place `index` as an anchored position under the controller.
  Vec2 PlaceAt(int index) const;
  const std::vector<Figure>& Pictures() const;
  void SpawnFeedback(const Template& effect, Vec2 at);
  SequenceHandle genLevel_ = 0;
};

}  // namespace zv::SpaceShapes
