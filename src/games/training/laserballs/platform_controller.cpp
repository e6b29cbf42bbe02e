/*
 * Turns the held pointer into platform movement: canvas position to world x, clamped by PlatformX,
 * then a move of the body. The picture is placed in LateUpdate, after the frame's Update.
 */
#include "games/training/laserballs/platform_controller.h"

#include "games/training/laserballs/laser_ball_manager.h"
#include "games/training/laserballs/rules/laser_launch.h"
#include "hub/round_clock.h"
#include "platform/core/rect_transform.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody2d.h"

namespace zv::LaserBall {

void PlatformController::Recentre() { Object().SetLocalPosition(Vec3{0, kPlatformY, 0}); }

void PlatformController::Update() {
  const Manager* m = manager.Get();
  const Input& input = Input::Of(GetScene());
  if (!m || !input.GetPointer(0) || !HubAcceptsPlayTaps()) return;
  // With the field centred at x = 0 and 160 pixels a unit, a pointer at canvas x 480 gives 3,
  // clamped to 2.5.
  const float x = PlatformX(m->ToWorld(input.PointerCanvasPosition()).x);
  if (auto* rb = GetComponent<Rigidbody2D>())
    rb->MovePosition({x, kPlatformY});
  else
    Object().SetLocalPosition(Vec3{x, kPlatformY, 0});
}

void PlatformController::LateUpdate() {
  GameObject* v = view.Get();
  const Manager* m = manager.Get();
  if (!v || !m) return;
  const Vec3 p = Object().Position();
  if (RectTransform* rect = v->Rect()) rect->SetAnchoredPosition(m->ToCanvas({p.x, p.y}));
}

}  // namespace zv::LaserBall
