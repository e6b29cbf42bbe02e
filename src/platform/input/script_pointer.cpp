/*
 * Turns an object into the screen point of its centre and queues a tap there. The tap carries only
 * that point, not the object, so something lying over the centre can receive it instead.
 */
#include "platform/input/script_pointer.h"

#include "platform/core/rect_transform.h"
#include "platform/input/input.h"
#include "platform/physics/physics2d.h"
#include "platform/render/camera.h"
#include "platform/render/canvas_group.h"
#include "platform/ui/canvas.h"

namespace zv {

namespace {

std::optional<Vec2> WorldToScreen(Scene& scene, Vec2 world) {
  Camera* cam = Camera::Main(scene);
  if (!cam) return std::nullopt;
  return cam->WorldToScreen(world);
}

}  // namespace

std::optional<Vec2> ScreenPointOf(Scene& scene, GameObject* object) {
  if (!object || !object->ActiveInHierarchy() || object->IsPendingDestroy()) return std::nullopt;
  if (const RectTransform* rt = object->Rect()) {
    Vec2 centre = object->WorldMatrix().Apply(rt->LocalRect().Center());
    const Canvas* canvas = CanvasAbove(*object);
    if (canvas && canvas->worldSpace) return WorldToScreen(scene, centre);
    // Outside a world-space canvas the world matrix already yields canvas units, so the viewport
    // converts them without a camera.
    return scene.GetViewport().CanvasToScreen(centre);
  }
  if (object->GetComponent<Collider2D>()) return WorldToScreen(scene, object->Position().xy());
  return std::nullopt;
}

bool TapObject(Scene& scene, GameObject* object, int pointerId) {
  std::optional<Vec2> point = ScreenPointOf(scene, object);
  if (!point) return false;
  if (CanvasGroup::EffectiveAlpha(*object) <= 0) return false;
  if (object->Rect()) {
    // ScreenPointOf gives a point even for a rect with no canvas above it or a disabled one, so
    // that case is refused here.
    const Canvas* canvas = CanvasAbove(*object);
    if (!canvas || !canvas->IsActiveAndEnabled()) return false;
  }
  const Viewport& vp = scene.GetViewport();
  // The edges count as inside: x equal to `screenWidth` still taps.
  if (point->x < 0 || point->y < 0 || point->x > vp.screenWidth || point->y > vp.screenHeight) return false;
  Input& input = Input::Of(scene);
  input.PointerDown(pointerId, *point);
  input.PointerUp(pointerId, *point);
  return true;
}

}  // namespace zv
