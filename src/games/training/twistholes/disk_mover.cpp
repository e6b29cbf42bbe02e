/*
 * Moves a lifted disk one step per frame and draws it where the travel rules put it, then reports
 * the landing to the board, which ends the travel.
 */
#include "games/training/twistholes/disk_mover.h"

#include "games/training/twistholes/stick_manager.h"
#include "games/training/twistholes/twist_holes_board.h"
#include "games/training/twistholes/twist_holes_looks.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"

namespace zv::TwistHoles {

void DiskMover::SelectDisk(Vec2 at) {
  defPosition = at;
  travel = DiskTravel::Lift(at);
  selected = true;
  ShowAt(at);
}

void DiskMover::ShowAt(Vec2 at) {
  RectTransform* rect = Object().Rect();
  if (!rect) return;
  GameObject* parent = Object().Parent();
  const StickManager* stick = parent ? parent->GetComponent<StickManager>() : nullptr;
  // A stick's child is placed relative to its column, any other parent's child relative to the
  // board centre.
  rect->SetAnchoredPosition(stick ? OnStick(stick->index, at) : at * kUnit);
}

void DiskMover::Update() {
  if (!selected) return;
  const bool landed = travel.Step(GetScene().DeltaTime());
  // Drawn before the board is told, because Landed moves the disk to its stick and places it
  // again.
  ShowAt(travel.position);
  if (landed)
    if (Manager* b = board.Get()) b->Landed(*this);
}

}  // namespace zv::TwistHoles
