/*
 * Answers layout and pointer questions for drawn UI elements from their rect transform and canvas
 * groups, and supplies the flipped drawing context for mirrored icons.
 */
#include "platform/ui/graphic.h"

#include "platform/render/canvas_group.h"

namespace zv {

bool Graphic::RaycastTarget() const {
  return raycastTarget && IsActiveAndEnabled() && CanvasGroup::BlocksRaycasts(Object());
}

Rect Graphic::LocalRect() const {
  const RectTransform* rt = RectTransformPtr();
  return rt ? rt->LocalRect() : Rect{};
}

bool Graphic::LaidOutMirrored() const {
  const RectTransform* rt = RectTransformPtr();
  return rt && rt->Mirrored();
}

DrawContext Graphic::DirectionalContext(const DrawContext& ctx) const {
  if (!mirrorsWithLayout || !LaidOutMirrored()) return ctx;
  const Rect r = LocalRect();
  const float cx = r.x + r.w * 0.5f;
  DrawContext flipped = ctx;
  // Applied right to left: move the centre to x = 0, mirror, move back. With cx = 50, a point at x
  // = 30 lands at 70.
  flipped.localToScreen = ctx.localToScreen * Affine2::Translate({cx, 0}) * Affine2::Scale({-1, 1}) *
                          Affine2::Translate({-cx, 0});
  return flipped;
}

void Graphic::Awake() {
  if (!Object().Rect()) Object().AddComponent<RectTransform>();
}

}  // namespace zv
