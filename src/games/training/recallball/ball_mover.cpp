/*
 * Moves the ball from waypoint to waypoint in Update, while trigger contacts reveal path marks and
 * report the exit light.
 */
#include "games/training/recallball/ball_mover.h"

#include <algorithm>

#include "platform/core/rect_transform.h"
#include "platform/physics/collider3d.h"
#include "platform/ui/graphic.h"

namespace zv::RecallTheBall {

void BallMover::Update() {
  if (waypoints.empty() || !Object().Rect() || !Object().Parent()) return;
  // Keeps the index valid if the list or wayID was changed from outside.
  wayID = std::clamp(wayID, 0, static_cast<int>(waypoints.size()) - 1);
  GameObject* target = waypoints[static_cast<size_t>(wayID)].Get();
  if (!target) return;
  RectTransform* rect = Object().Rect();
  const Vec2 goal = Object().Parent()->InverseTransformPoint(target->Position().xy());
  const Vec2 at = Vec2::MoveTowards(rect->AnchoredPosition(), goal, speed * GetScene().DeltaTime());
  rect->SetAnchoredPosition(at);
  // Advances at most one waypoint per frame, and the last one stays the target.
  if (Vec2::Distance(at, goal) < reachDistance && wayID < static_cast<int>(waypoints.size()) - 1) ++wayID;
}

void BallMover::OnTriggerEnter3D(Collider3D& other) {
  GameObject& hit = other.Object();
  if (hit.Name() == "LightTrace") {
    if (auto* picture = hit.GetComponent<Graphic>()) picture->SetEnabled(true);
    return;
  }
  if (hit.Tag() != "Light" || arrived_) return;
  // Set before the callback, so a further contact during it is not reported again.
  arrived_ = true;
  if (onLight) onLight(hit);
}

}  // namespace zv::RecallTheBall
