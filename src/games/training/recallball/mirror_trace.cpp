#include "games/training/recallball/mirror_trace.h"

#include "games/training/recallball/recall_ball_board.h"
#include "platform/physics/physics3d.h"

namespace zv::RecallTheBall {

namespace {

// How far past a struck face the next cast starts, in the board's local units.
constexpr float kLeaveFace = 0.01f;

}  // namespace

bool Reflection::Trace() {
  Manager* manager = board.Get();
  if (!manager || manager->wayPoints.empty()) return false;
  manager->wayPoints.resize(1);  // a trace that fell short in an earlier frame starts again
  const float scale = Object().LossyScale().x;
  const Vec2 up = Object().Up();
  Vec3 heading{up, 0};
  Vec3 from = Object().Position() + heading * (startinfOffset * scale);
  Physics3D& physics = Physics3D::Of(GetScene());
  for (int step = 0; step < maxReflectionCount; ++step) {
    const auto hit = physics.Raycast(from, heading, maxStepDistance * scale, ~0u, /*hitTriggers=*/false);
    if (!hit) {
      from = from + heading * (maxStepDistance * scale);
      continue;
    }
    heading = Vec3::Reflect(heading, hit->normal).Normalized();
    from = hit->point + heading * (kLeaveFace * scale);
    GameObject* struck = hit->object;
    if (struck->Name() != "LightTrace") manager->wayPoints.emplace_back(struck);
    if (struck->Tag() == "Light") {
      for (const Ref<GameObject>& mark : manager->LightTraces)
        if (GameObject* m = mark.Get()) m->SetActive(true);
      SetEnabled(false);
      return true;
    }
  }
  return false;
}

}  // namespace zv::RecallTheBall
