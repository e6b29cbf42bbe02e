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

void Graphic::Awake() {
  if (!Object().Rect()) Object().AddComponent<RectTransform>();
}

}  // namespace zv
