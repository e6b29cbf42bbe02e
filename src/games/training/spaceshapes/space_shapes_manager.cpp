/*
 * Runs a round as a loop: GenLevel starts a sequence that deals a board, OnShapeTapped judges one
 * tap on it and calls GenLevel again. RightShape is the gate between the two: BuildShapes sets it,
 * an accepted tap or a reset empties it, and taps are dropped while it is empty. genLevel_ keeps
 * the sequence's handle so that a newer call or a reset can stop a board that is still waiting.
 */
#include "games/training/spaceshapes/space_shapes_manager.h"

#include <string>

#include "app/game_host.h"
#include "app/sound_manager.h"
#include "app/ui_texts.h"
#include "games/common/answer_feedback.h"
#include "games/common/round_scoring.h"
#include "games/training/spaceshapes/select_shape.h"
#include "games/training/spaceshapes/space_shapes_descriptor.h"
#include "hub/round_results.h"
#include "localization/localization_manager.h"
#include "platform/core/rect_transform.h"
#include "platform/services/services.h"

namespace zv::SpaceShapes {

int Manager::TableOrder() const { return kSpaceShapesGame.tableRow; }

void Manager::Start() {
  levelID = 0;
  timer = kRoundSeconds;
  UpdateScoreData();
}

void Manager::GenLevel(float delay) {
  if (genLevel_) StopSequence(genLevel_);
  genLevel_ = StartSequence(GenLevelSequence(delay));
}

void Manager::ShowLevelNumber() {
  if (GameHost* host = Host())
    host->ShowLevelCaption(ShapeForDisplay(LocalizeUnshaped(texts::kLevel) + " " + std::to_string(levelID + 1)));
}

Sequence Manager::GenLevelSequence(float delay) {
  // After an answer levelID is already raised, so the caption moves on at once while the old board
  // stays up for the delay.
  ShowLevelNumber();
  if (delay > 0) co_await Wait(delay);
  genLevel_ = 0;
  BuildShapes();
  ShowLevelNumber();
  ++TotalShapes;
  UpdateScoreData();
}

// Goes from a fraction of the field through a world point to the controller's own space, because
// the shapes are children of the controller and not of the field. {0.5, 0.5} lands in the middle
// of the field whatever its current size. Without a field the bare fraction is returned.
Vec2 Manager::PlaceAt(int index) const {
  const Vec2 f = ShapePos[static_cast<size_t>(index)];
  const RectTransform* area = field ? field->Rect() : nullptr;
  if (!area) return f;
  const Rect b = area->WorldBounds();
  return Object().InverseTransformPoint({b.x + f.x * b.w, b.y + f.y * b.h});
}

const std::vector<Figure>& Manager::Pictures() const {
  return board.colourList >= 0 ? colourShapes[static_cast<size_t>(board.colourList)] : allShapes;
}

void Manager::BuildShapes() {
  // Marks from SpawnFeedback are children of this object too, so they go together with the old
  // shapes.
  for (GameObject* child : Object().Children()) Destroy(child);
  RightShape.Reset();
  std::array<int, kColourLists> listSizes{};
  for (size_t i = 0; i < colourShapes.size(); ++i) listSizes[i] = static_cast<int>(colourShapes[i].size());
  board = BuildBoard(*GetScene().GetServices().random, levelID,
                     {static_cast<int>(ShapePos.size()), static_cast<int>(allShapes.size()), listSizes});
  // Must come after the board is assigned: the picture indices count within the list that
  // board.colourList selects.
  const std::vector<Figure>& pictures = Pictures();
  for (size_t i = 0; i < board.shapes.size(); ++i) {
    const PlacedShape& placed = board.shapes[i];
    const bool odd = static_cast<int>(i) == board.odd;
    // The odd shape's name lets scripts and tests find it; players only see the shapes.
    Image* image = CreateFigure(ObjectPtr(), odd ? "OddShape" : "Shape" + std::to_string(i), pictures[static_cast<size_t>(placed.picture)],
                                PlaceAt(placed.place), shapeSize);
    image->raycastTarget = true;
    auto* select = image->Object().AddComponent<SelectShape>();
    if (odd) {
      select->isRight = true;
      RightShape = &image->Object();
    }
  }
}

void Manager::SpawnFeedback(const Template& effect, Vec2 at) {
  if (!effect) return;
  GameObject* copy = GetScene().Instantiate(effect, ObjectPtr());
  if (!copy) return;
  if (RectTransform* rect = copy->Rect()) rect->SetAnchoredPosition(at);
  copy->SetActive(true);
}

void Manager::OnShapeTapped(SelectShape& shape) {
  GameObject* odd = RightShape.Get();
  // The empty RightShape turns away second taps during the delay before the next board.
  if (!odd || !started || gameover || !HubAcceptsPlayTaps()) return;
  const Vec2 at = shape.Object().Rect()->AnchoredPosition();
  if (shape.isRight) {
    SpawnFeedback(RightAnim, at);
    PopPointsAt(Object(), at + Vec2{0, shapeSize}, kPointsPerRight);
    Score += kPointsPerRight;
    ++RightShapes;
    SetHudScore(Score);
    UpdateScore();
    UpdateStats();
    UpdateScoreData();
    PlayRightSound();
  } else {
    SpawnFeedback(WrongAnim, at);
    PlayWrongSound();
    if (GameHost* host = Host()) host->LightVibration();
  }
  // Wrong answers count as well, so the stage rises with answers given, not with the score. After
  // the first answer levelID is 1 and the caption reads 2.
  ++levelID;
  if (auto* reveal = odd->GetComponent<SelectShape>()) reveal->Reveal();
  GenLevel(kNextBoardDelay);
  // Closes the board to further taps. The delay above is greater than 0, so BuildShapes cannot yet
  // have set the next odd shape that this would wipe out.
  RightShape.Reset();
}

void Manager::EndRound() {
  // Saving and showing the results must precede ResetData, which zeroes the score and both
  // counters.
  UpdateScore();
  UpdateStats();
  UpdateScoreData();
  ShowRoundResults(RoundSelection(*this), GameplayPanel.Get());
  ResetData();
  gameover = true;
}

void Manager::ResetData() {
  Score = 0;
  TotalShapes = 0;
  RightShapes = 0;
  ResetClock();
  levelID = 0;
  if (GameHost* host = Host()) {
    host->StopRound();
    host->HideLevelCaption();  // it would stay over the results
  }
  // The next board still waiting belongs to the round being reset.
  if (genLevel_) {
    StopSequence(genLevel_);
    genLevel_ = 0;
  }
  RightShape.Reset();
  board = {};
  for (GameObject* child : Object().Children()) Destroy(child);
}

void Manager::UpdateScore() { UpdateRoundBestScore(*this, Score); }

void Manager::UpdateStats() { UpdateRoundBestStat(*this, RightShapes); }

void Manager::UpdateScoreData() { RefreshRoundScoreData(*this, Score, RightShapes, TotalShapes); }

}  // namespace zv::SpaceShapes
